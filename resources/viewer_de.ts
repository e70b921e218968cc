<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Vindoro Viewer</source>
        <translation>Über Vindoro Viewer</translation>
    </message>
    <message>
        <source>Vindoro Viewer</source>
        <translation>Vindoro Viewer</translation>
    </message>
    <message>
        <source>Shows data that a person shared from the Vindoro app. The data can only be looked at: it can&apos;t be changed, saved or printed, and it is removed from memory when the file is closed. Nothing is sent over the internet.</source>
        <translation>Zeigt Daten, die eine Person aus der Vindoro-App geteilt hat. Die Daten können nur angesehen werden: Ändern, speichern oder drucken lassen sie sich nicht, und beim Schließen der Datei werden sie aus dem Arbeitsspeicher entfernt. Es wird nichts über das Internet gesendet.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Very good</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Very bad</source>
        <translation>Sehr schlecht</translation>
    </message>
    <message>
        <source>These are entries the person made in Vindoro themselves. Vindoro Viewer only shows, summarizes and compares them. It is not a diagnosis, contains no assessment of the person and no treatment recommendations, and it is not a medical device.</source>
        <translation>Dies sind Einträge, die die Person selbst in Vindoro gemacht hat. Vindoro Viewer zeigt, fasst zusammen und vergleicht sie nur. Es ist keine Diagnose, enthält keine Beurteilung der Person und keine Behandlungsempfehlungen, und es ist kein Medizinprodukt.</translation>
    </message>
    <message>
        <source>Morning (5–11)</source>
        <translation>Morgen (5–11)</translation>
    </message>
    <message>
        <source>Midday (11–14)</source>
        <translation>Mittag (11–14)</translation>
    </message>
    <message>
        <source>Afternoon (14–18)</source>
        <translation>Nachmittag (14–18)</translation>
    </message>
    <message>
        <source>Evening (18–23)</source>
        <translation>Abend (18–23)</translation>
    </message>
    <message>
        <source>Night (23–5)</source>
        <translation>Nacht (23–5)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Day average: well-being %1, energy %2, stress %3</source>
        <translation>Tagesdurchschnitt: Wohlbefinden %1, Energie %2, Stress %3</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>(%1 min)</source>
        <translation>(%1 Min.)</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Planned: %1 units, recharging: %2, budget: %3</source>
        <translation>Geplant: %1 Einheiten, aufladend: %2, Budget: %3</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>%1: %2 of %3 steps</source>
        <translation>%1: %2 von %3 Schritten</translation>
    </message>
    <message>
        <source>Routines and checklists</source>
        <translation>Routinen und Checklisten</translation>
    </message>
    <message>
        <source>No entries on this day.</source>
        <translation>An diesem Tag gibt es keine Einträge.</translation>
    </message>
    <message>
        <source>No moods in this period.</source>
        <translation>In diesem Zeitraum gibt es keine Stimmungen.</translation>
    </message>
    <message>
        <source>%1 entries on %2 of %3 days (%4).</source>
        <translation>%1 Einträge an %2 von %3 Tagen (%4).</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Lowest day</source>
        <translation>Niedrigster Tag</translation>
    </message>
    <message>
        <source>Highest day</source>
        <translation>Höchster Tag</translation>
    </message>
    <message>
        <source>Well-being</source>
        <translation>Wohlbefinden</translation>
    </message>
    <message>
        <source>Day values are the average of all entries of a day. Well-being: very good = 100 %, good = 75 %, neutral = 50 %, bad = 25 %, very bad = 0 %.</source>
        <translation>Tageswerte sind der Durchschnitt aller Einträge eines Tages. Wohlbefinden: sehr gut = 100 %, gut = 75 %, neutral = 50 %, schlecht = 25 %, sehr schlecht = 0 %.</translation>
    </message>
    <message>
        <source>How the entries are distributed</source>
        <translation>Wie sich die Einträge verteilen</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Well-being in the first half of the period: %1 (%2 days), in the second half: %3 (%4 days).</source>
        <translation>Wohlbefinden in der ersten Hälfte des Zeitraums: %1 (%2 Tage), in der zweiten Hälfte: %3 (%4 Tage).</translation>
    </message>
    <message>
        <source>Additional scales</source>
        <translation>Weitere Skalen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>yes: %1</source>
        <translation>ja: %1</translation>
    </message>
    <message>
        <source>average %1 of 10</source>
        <translation>durchschnittlich %1 von 10</translation>
    </message>
    <message>
        <source>No triggers in this period.</source>
        <translation>In diesem Zeitraum gibt es keine Auslöser.</translation>
    </message>
    <message>
        <source>%1 entries. Intensity from 1 (weak) to 10 (very strong).</source>
        <translation>%1 Einträge. Stärke von 1 (schwach) bis 10 (sehr stark).</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Average intensity</source>
        <translation>Durchschnittliche Stärke</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Stärkste</translation>
    </message>
    <message>
        <source>No planned activities in this period.</source>
        <translation>In diesem Zeitraum gibt es keine geplanten Aktivitäten.</translation>
    </message>
    <message>
        <source>%1 activities on %2 days. Daily energy budget: %3 units.</source>
        <translation>%1 Aktivitäten an %2 Tagen. Tägliches Energiebudget: %3 Einheiten.</translation>
    </message>
    <message>
        <source>Planned energy per day (average)</source>
        <translation>Geplante Energie pro Tag (Durchschnitt)</translation>
    </message>
    <message>
        <source>Days above the budget (after recharging activities)</source>
        <translation>Tage über dem Budget (nach aufladenden Aktivitäten)</translation>
    </message>
    <message>
        <source>Activities marked as done</source>
        <translation>Als erledigt markierte Aktivitäten</translation>
    </message>
    <message>
        <source>Most frequent activities</source>
        <translation>Häufigste Aktivitäten</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Energy costs</source>
        <translation>Energiekosten</translation>
    </message>
    <message>
        <source>Negative energy costs mean that the activity gives energy back (e.g. rest).</source>
        <translation>Negative Energiekosten bedeuten, dass die Aktivität Energie zurückgibt (z. B. Ruhe).</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Days used</source>
        <translation>Genutzte Tage</translation>
    </message>
    <message>
        <source>Steps done on these days</source>
        <translation>Erledigte Schritte an diesen Tagen</translation>
    </message>
    <message>
        <source>Shared data</source>
        <translation>Geteilte Daten</translation>
    </message>
    <message>
        <source>Data of %1</source>
        <translation>Daten von %1</translation>
    </message>
    <message>
        <source>Period %1 to %2 · created on %3 with Vindoro %4</source>
        <translation>Zeitraum %1 bis %2 · erstellt am %3 mit Vindoro %4</translation>
    </message>
    <message>
        <source>moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>routines</source>
        <translation>Routinen</translation>
    </message>
    <message>
        <source>about me</source>
        <translation>Das bin ich</translation>
    </message>
    <message>
        <source>Shared: %1</source>
        <translation>Geteilt: %1</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Das bin ich</translation>
    </message>
    <message>
        <source>Written by the person themselves.</source>
        <translation>Von der Person selbst geschrieben.</translation>
    </message>
    <message>
        <source>hardly any connection</source>
        <translation>kaum ein Zusammenhang</translation>
    </message>
    <message>
        <source>weak, same direction</source>
        <translation>schwach, gleiche Richtung</translation>
    </message>
    <message>
        <source>weak, opposite direction</source>
        <translation>schwach, entgegengesetzte Richtung</translation>
    </message>
    <message>
        <source>moderate, same direction</source>
        <translation>mittel, gleiche Richtung</translation>
    </message>
    <message>
        <source>moderate, opposite direction</source>
        <translation>mittel, entgegengesetzte Richtung</translation>
    </message>
    <message>
        <source>clear, same direction</source>
        <translation>deutlich, gleiche Richtung</translation>
    </message>
    <message>
        <source>clear, opposite direction</source>
        <translation>deutlich, entgegengesetzte Richtung</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Days (n)</source>
        <translation>Tage (n)</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>Entries (n)</source>
        <translation>Einträge (n)</translation>
    </message>
    <message>
        <source>Strong triggers and moods</source>
        <translation>Starke Auslöser und Stimmungen</translation>
    </message>
    <message>
        <source>Days with the trigger at intensity %1 or more compared with days without it. &quot;Next day&quot; looks at the day after, because exhaustion often shows later.</source>
        <translation>Tage mit dem Auslöser ab Stärke %1 im Vergleich mit Tagen ohne ihn. „Folgetag“ betrachtet den Tag danach, weil sich Erschöpfung oft erst später zeigt.</translation>
    </message>
    <message>
        <source>Days with / without (n)</source>
        <translation>Tage mit / ohne (n)</translation>
    </message>
    <message>
        <source>Well-being with / without</source>
        <translation>Wohlbefinden mit / ohne</translation>
    </message>
    <message>
        <source>Energy with / without</source>
        <translation>Energie mit / ohne</translation>
    </message>
    <message>
        <source>Stress with / without</source>
        <translation>Stress mit / ohne</translation>
    </message>
    <message>
        <source>Well-being next day with / without</source>
        <translation>Wohlbefinden am Folgetag mit / ohne</translation>
    </message>
    <message>
        <source>Not enough days for a comparison yet.</source>
        <translation>Noch nicht genug Tage für einen Vergleich.</translation>
    </message>
    <message>
        <source>Planned energy and moods</source>
        <translation>Geplante Energie und Stimmungen</translation>
    </message>
    <message>
        <source>How the planned energy of a day (costs minus recharging activities) goes along with the moods. &quot;Same direction&quot;: more planned energy goes along with higher values, &quot;opposite direction&quot; with lower values.</source>
        <translation>Wie die geplante Energie eines Tages (Kosten minus aufladende Aktivitäten) mit den Stimmungen zusammengeht. „Gleiche Richtung“: mehr geplante Energie geht mit höheren Werten einher, „entgegengesetzte Richtung“ mit niedrigeren.</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Correlation</source>
        <translation>Zusammenhang</translation>
    </message>
    <message>
        <source>Planned energy and energy on the same day</source>
        <translation>Geplante Energie und Energie am selben Tag</translation>
    </message>
    <message>
        <source>Planned energy and energy on the next day</source>
        <translation>Geplante Energie und Energie am Folgetag</translation>
    </message>
    <message>
        <source>Planned energy and well-being on the same day</source>
        <translation>Geplante Energie und Wohlbefinden am selben Tag</translation>
    </message>
    <message>
        <source>Routines and well-being</source>
        <translation>Routinen und Wohlbefinden</translation>
    </message>
    <message>
        <source>Well-being on days with at least one routine step: %1 (%2 days), on days without: %3 (%4 days).</source>
        <translation>Wohlbefinden an Tagen mit mindestens einem Routine-Schritt: %1 (%2 Tage), an Tagen ohne: %3 (%4 Tage).</translation>
    </message>
    <message>
        <source>Patterns in the entries</source>
        <translation>Muster in den Einträgen</translation>
    </message>
    <message>
        <source>These comparisons show what often occurred together in this period. They do not show what caused what. With few entries, differences can be coincidence, so every comparison shows the number of days (n). Comparisons with fewer than %1 days per group are left out.</source>
        <translation>Diese Vergleiche zeigen, was in diesem Zeitraum oft zusammen auftrat. Sie zeigen nicht, was was verursacht hat. Bei wenigen Einträgen können Unterschiede Zufall sein, darum nennt jeder Vergleich die Zahl der Tage (n). Vergleiche mit weniger als %1 Tagen pro Gruppe werden weggelassen.</translation>
    </message>
    <message>
        <source>Patterns need moods, which were not shared or are missing in this period.</source>
        <translation>Muster brauchen Stimmungen, die nicht geteilt wurden oder in diesem Zeitraum fehlen.</translation>
    </message>
    <message>
        <source>(cut here, %1 more characters not shown)</source>
        <translation>(hier gekürzt, %1 weitere Zeichen nicht angezeigt)</translation>
    </message>
    <message>
        <source>Read the whole text</source>
        <translation>Ganzen Text lesen</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>This file is protected with a password. You should have received the password separately, for example in person or by text message.</source>
        <translation>Diese Datei ist mit einem Passwort geschützt. Du solltest das Passwort getrennt erhalten haben, zum Beispiel persönlich oder per SMS.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opening ...</source>
        <translation>Wird geöffnet ...</translation>
    </message>
    <message>
        <source>The password is not correct or the file is damaged.</source>
        <translation>Das Passwort ist nicht richtig oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>This browser cannot open the file. Please use a current browser such as Firefox, Chrome, Edge or Safari on a computer or an Android device.</source>
        <translation>Dieser Browser kann die Datei nicht öffnen. Bitte verwende einen aktuellen Browser wie Firefox, Chrome, Edge oder Safari auf einem Computer oder einem Android-Gerät.</translation>
    </message>
    <message>
        <source>Please allow JavaScript to open this file. Nothing is sent anywhere, everything stays on your device.</source>
        <translation>Bitte erlaube JavaScript, um diese Datei zu öffnen. Es wird nichts gesendet, alles bleibt auf deinem Gerät.</translation>
    </message>
    <message>
        <source>The file is opened on your device only. Nothing is uploaded.</source>
        <translation>Die Datei wird nur auf deinem Gerät geöffnet. Es wird nichts hochgeladen.</translation>
    </message>
    <message>
        <source>Created with Vindoro - shared by the person themselves, not a diagnosis.</source>
        <translation>Erstellt mit Vindoro - von der Person selbst geteilt, keine Diagnose.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The content is shown below.</source>
        <translation>Der Inhalt wird unten angezeigt.</translation>
    </message>
    <message>
        <source>This page was opened over a connection that is not secure, where browsers do not let it decrypt. Save the file and open it from your device, or open it over https.</source>
        <translation>Diese Seite wurde über eine nicht sichere Verbindung geöffnet, über die Browser nicht entschlüsseln lassen. Speichere die Datei und öffne sie auf deinem Gerät, oder öffne sie über https.</translation>
    </message>
    <message>
        <source>This preview cannot show the content. Save the file and open it from your device.</source>
        <translation>Diese Vorschau kann den Inhalt nicht zeigen. Speichere die Datei und öffne sie auf deinem Gerät.</translation>
    </message>
    <message>
        <source>Table, scrolls sideways</source>
        <extracomment>The name of a table&apos;s box in the protected page, which a screen reader says where it is a Tab stop.</extracomment>
        <translation>Tabelle, seitlich verschiebbar</translation>
    </message>
</context>
<context>
    <name>EntriesBuild</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>&quot;Energy&quot; is a column of the Moods table (the energy felt, in percent), of the Energy plan table (an activity&apos;s energy cost in units) and a series of the chart: one word for all three.</extracomment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Stärkste</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>(%1 min)</source>
        <translation>(%1 Min.)</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Steps done</source>
        <translation>Erledigte Schritte</translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Routinen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A routine&apos;s steps done on a day, of all its steps: &quot;3 of 5&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>EntriesFilter</name>
    <message>
        <source>Filter entries</source>
        <translation>Einträge filtern</translation>
    </message>
    <message>
        <source>%1 of %2 entries</source>
        <extracomment>The rows of the shown table that match the filter, of all its rows: &quot;12 of 3,340 entries&quot;.</extracomment>
        <translation>%1 von %2 Einträgen</translation>
    </message>
    <message>
        <source>No entries match %1</source>
        <extracomment>The filter found no row; %1 is the text typed, in the locale&apos;s quotation marks.</extracomment>
        <translation>Keine Einträge passen zu %1</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <extracomment>The button inside the filter field that empties it.</extracomment>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>All %1 entries</source>
        <extracomment>Said by a screen reader when the filter is emptied; %1 is the number of rows of the shown table.</extracomment>
        <translation>Alle %1 Einträge</translation>
    </message>
</context>
<context>
    <name>EntriesPage</name>
    <message>
        <source>Preparing the tables…</source>
        <translation>Die Tabellen werden vorbereitet …</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Geändert</translation>
    </message>
</context>
<context>
    <name>GoToDateDialog</name>
    <message>
        <source>Go to date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Tag:</translation>
    </message>
    <message>
        <source>The period runs from %1 to %2.</source>
        <translation>Der Zeitraum reicht vom %1 bis zum %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type one such as %2.</source>
        <translation>„%1“ ist kein Datum. Gib eines wie %2 ein.</translation>
    </message>
    <message>
        <source>%1 is outside the period from %2 to %3.</source>
        <extracomment>%1 is the day typed, %2 and %3 the period&apos;s first and last day.</extracomment>
        <translation>%1 liegt außerhalb des Zeitraums vom %2 bis %3.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Vindoro Viewer</source>
        <translation>Ü&amp;ber Vindoro Viewer</translation>
    </message>
    <message>
        <source>Read only. The data is kept in memory only and is removed when the file is closed.</source>
        <translation>Nur lesen. Die Daten werden nur im Arbeitsspeicher gehalten und beim Schließen der Datei entfernt.</translation>
    </message>
    <message>
        <source>Vindoro Viewer</source>
        <translation>Vindoro Viewer</translation>
    </message>
    <message>
        <source>Opens files that someone created for you in the Vindoro app (Data for professionals). You need the password that the person gave you separately.

You can look at the data, but not change or save it.</source>
        <translation>Öffnet Dateien, die jemand in der Vindoro-App für dich erstellt hat (Daten für Fachpersonen). Du brauchst das Passwort, das dir die Person separat gegeben hat.

Du kannst die Daten ansehen, aber nicht ändern oder speichern.</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Datei öffnen …</translation>
    </message>
    <message>
        <source>Or drag a .vindoro file into this window.</source>
        <translation>Oder ziehe eine .vindoro-Datei in dieses Fenster.</translation>
    </message>
    <message>
        <source>Vindoro Viewer – %1</source>
        <translation>Vindoro Viewer – %1</translation>
    </message>
    <message>
        <source>Vindoro Viewer – %1 to %2</source>
        <translation>Vindoro Viewer – %1 bis %2</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This is not a Vindoro file.</source>
        <translation>Dies ist keine Vindoro-Datei.</translation>
    </message>
    <message>
        <source>Password for &quot;%1&quot;:</source>
        <translation>Passwort für „%1“:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Vindoro. Please update Vindoro Viewer.</source>
        <translation>Diese Datei wurde mit einer neueren Version von Vindoro erstellt. Bitte aktualisiere Vindoro Viewer.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The password is not correct. Please try again.
Password for &quot;%1&quot;:</source>
        <translation>Das Passwort stimmt nicht. Bitte versuche es noch einmal.
Passwort für „%1“:</translation>
    </message>
    <message>
        <source>Double-click or press Return to read the whole text.</source>
        <translation>Doppelklicke oder drücke die Eingabetaste, um den ganzen Text zu lesen.</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Go to date...</source>
        <translation>&amp;Gehe zu Datum …</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find entries...</source>
        <translation>Einträge &amp;filtern …</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Reading it is not permitted.</source>
        <translation>Die Datei darf nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>Das ist ein Ordner oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>Reading it failed.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open Vindoro file</source>
        <translation>Vindoro-Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Dateien und Ordner</translation>
    </message>
    <message>
        <source>Vindoro data (*.vindoro);;All files (*)</source>
        <translation>Vindoro-Daten (*.vindoro);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>File &amp;name or path:</source>
        <translation>Datei&amp;name oder Pfad:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>Datei&amp;typ:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Der Ordner „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>Type the name of a file, or choose one in the list.</source>
        <translation>Gib den Namen einer Datei ein oder wähle eine in der Liste.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Es gibt keine Datei „%1“.</translation>
    </message>
    <message>
        <source>Files of type: %1</source>
        <extracomment>The open dialog&apos;s type box as a screen reader says it; %1 is the chosen type.</extracomment>
        <translation>Dateityp: %1</translation>
    </message>
    <message>
        <source>Docu&amp;ments</source>
        <translation>Doku&amp;mente</translation>
    </message>
    <message>
        <source>Des&amp;ktop</source>
        <translation>Sch&amp;reibtisch</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>The kind of a folder in the open dialog&apos;s list.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Vindoro export</source>
        <extracomment>The kind of a .vindoro file in the open dialog&apos;s list.</extracomment>
        <translation>Vindoro-Export</translation>
    </message>
    <message>
        <source>Removable medium %1</source>
        <extracomment>A removable medium (a USB stick, a card) as a place of the open dialog; %1 is its name.</extracomment>
        <translation>Wechseldatenträger %1</translation>
    </message>
</context>
<context>
    <name>ProtectedPageTool</name>
    <message>
        <source>usage: protected-page write TITLE CONTENT_FILE PASSWORD FILE_NAME
       protected-page open PAGE_FILE PASSWORD
       protected-page password
       protected-page --help | --version
&apos;write&apos; prints the path of the page written into the temporary folder; &apos;open&apos; prints
the content of a page; &apos;password&apos; prints a new password.
</source>
        <translation>Aufruf: protected-page write TITEL INHALTSDATEI PASSWORT DATEINAME
       protected-page open SEITENDATEI PASSWORT
       protected-page password
       protected-page --help | --version
„write“ gibt den Pfad der in den Ordner für temporäre Dateien geschriebenen Seite aus; „open“ gibt
den Inhalt einer Seite aus; „password“ gibt ein neues Passwort aus.
</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the password is empty: a page needs a password to open it with</source>
        <translation>Das Passwort ist leer: Eine Seite braucht ein Passwort, mit dem sie geöffnet wird</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name</source>
        <translation>„%1“ kann kein Dateiname sein</translation>
    </message>
    <message>
        <source>%1 is not a protected page, or not a whole one</source>
        <translation>%1 ist keine geschützte Seite oder keine vollständige</translation>
    </message>
    <message>
        <source>the operation is not offered by this build</source>
        <translation>Diese Funktion bietet dieser Build nicht an</translation>
    </message>
    <message>
        <source>the page could not be opened with this password</source>
        <translation>Die Seite konnte mit diesem Passwort nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the page could not be written into the temporary folder (is it writable, and is there room?)</source>
        <translation>Die Seite konnte nicht in den Ordner für temporäre Dateien geschrieben werden (ist er beschreibbar, und ist genug Platz?)</translation>
    </message>
</context>
<context>
    <name>ResultPages</name>
    <message>
        <source>Overview report</source>
        <translation>Übersichtsbericht</translation>
    </message>
    <message>
        <source>Patterns report</source>
        <translation>Musterbericht</translation>
    </message>
    <message>
        <source>About me texts</source>
        <translation>Texte „Das bin ich“</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Das bin ich</translation>
    </message>
    <message>
        <source>Whole text</source>
        <translation>Ganzer Text</translation>
    </message>
</context>
<context>
    <name>ShortcutsWindow</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Timeline chart</source>
        <translation>Verlaufsdiagramm</translation>
    </message>
    <message>
        <source>Welcome page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Open file... (the default button)</source>
        <translation>Datei öffnen … (die Standardschaltfläche)</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Open, close, quit</source>
        <translation>Öffnen, schließen, beenden</translation>
    </message>
    <message>
        <source>Result pages</source>
        <translation>Ergebnisseiten</translation>
    </message>
    <message>
        <source>Next page, previous page</source>
        <translation>Nächste Seite, vorige Seite</translation>
    </message>
    <message>
        <source>Any page</source>
        <translation>Jede Seite</translation>
    </message>
    <message>
        <source>The previous day, the next day (its report shows below the chart)</source>
        <translation>Der vorige Tag, der nächste Tag (sein Bericht erscheint unter dem Diagramm)</translation>
    </message>
    <message>
        <source>A week back, a week on</source>
        <translation>Eine Woche zurück, eine Woche weiter</translation>
    </message>
    <message>
        <source>The first day, the last day of the period</source>
        <translation>Der erste Tag, der letzte Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Timeline page</source>
        <translation>Seite Verlauf</translation>
    </message>
    <message>
        <source>Zoom in and out through the zoom box&apos;s choices</source>
        <translation>Vergrößern und verkleinern durch die Stufen der Zoom-Auswahl</translation>
    </message>
    <message>
        <source>Entries tables</source>
        <translation>Tabellen der Einträge</translation>
    </message>
    <message>
        <source>Arrow keys, then %1 (or a double-click)</source>
        <translation>Pfeiltasten, dann %1 (oder ein Doppelklick)</translation>
    </message>
    <message>
        <source>A cell whose text ends in &quot;…&quot; opens that text whole</source>
        <translation>Eine Zelle, deren Text auf „…“ endet, öffnet diesen Text ganz</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>%1 to &quot;Read the whole text&quot;, then %2</source>
        <translation>%1 bis „Ganzen Text lesen“, dann %2</translation>
    </message>
    <message>
        <source>A text the report cut opens whole</source>
        <translation>Ein Text, den der Bericht gekürzt hat, öffnet sich ganz</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
    </message>
    <message>
        <source>Go to a date of the period</source>
        <translation>Zu einem Datum des Zeitraums gehen</translation>
    </message>
    <message>
        <source>To the filter field: only the rows that hold its text</source>
        <translation>Zum Filterfeld: nur die Zeilen, die seinen Text enthalten</translation>
    </message>
    <message>
        <source>Filter field</source>
        <translation>Filterfeld</translation>
    </message>
    <message>
        <source>Empty the filter: every row again</source>
        <translation>Den Filter leeren: wieder alle Zeilen</translation>
    </message>
    <message>
        <source>Every control in reading order; in a report the arrow and page keys move a caret by lines and pages</source>
        <translation>Jedes Bedienelement in Lesereihenfolge; in einem Bericht bewegen die Pfeil- und Bildtasten eine Schreibmarke zeilen- und seitenweise</translation>
    </message>
    <message>
        <source>Sort by the column of the current cell, ascending or descending</source>
        <translation>Nach der Spalte der aktuellen Zelle sortieren, aufsteigend oder absteigend</translation>
    </message>
    <message>
        <source>%1 and %2, or %3 with the mouse wheel</source>
        <extracomment>%3 is the modifier as the platform names it: &quot;Ctrl&quot;, &quot;Strg&quot;, &quot;⌘&quot;.</extracomment>
        <translation>%1 und %2, oder %3 mit dem Mausrad</translation>
    </message>
    <message>
        <source>The day report larger, smaller</source>
        <translation>Den Tagesbericht größer, kleiner</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Diese Liste der Tasten</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>The Return key alone, as the cells&apos; tooltip names it.</extracomment>
        <translation>Eingabetaste</translation>
    </message>
</context>
<context>
    <name>TableSorting</name>
    <message>
        <source>ascending</source>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>absteigend</translation>
    </message>
    <message>
        <source>%1, sorted %2</source>
        <extracomment>A column&apos;s header as a screen reader says it: &quot;Day, sorted descending&quot;.</extracomment>
        <translation>%1, %2 sortiert</translation>
    </message>
    <message>
        <source>Sorted by %1, %2</source>
        <translation>Sortiert nach %1, %2</translation>
    </message>
</context>
<context>
    <name>TextReader</name>
    <message>
        <source>&amp;Previous part</source>
        <translation>&amp;Voriger Teil</translation>
    </message>
    <message>
        <source>&amp;Next part</source>
        <translation>&amp;Nächster Teil</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Teil %1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TimelinePage</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Whole period</source>
        <translation>Ganzer Zeitraum</translation>
    </message>
    <message>
        <source>&amp;Go to date...</source>
        <translation>&amp;Gehe zu Datum …</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>Well-being</source>
        <translation>Wohlbefinden</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Move the mouse over a day for its values, click a day for all its entries.</source>
        <translation>Fahre mit der Maus über einen Tag für seine Werte, klicke auf einen Tag für alle seine Einträge.</translation>
    </message>
    <message>
        <source>Day report</source>
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>Day report: %1</source>
        <translation>Tagesbericht: %1</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <translation>Zoom: %1</translation>
    </message>
</context>
<context>
    <name>TimelineWidget</name>
    <message numerus="yes">
        <source>%n mood(s)</source>
        <translation>
            <numerusform>%n Stimmung</numerusform>
            <numerusform>%n Stimmungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Well-being: %1 %</source>
        <translation>Wohlbefinden: %1 %</translation>
    </message>
    <message>
        <source>Energy: %1 %</source>
        <translation>Energie: %1 %</translation>
    </message>
    <message>
        <source>Stress: %1 %</source>
        <translation>Stress: %1 %</translation>
    </message>
    <message>
        <source>Triggers: %1</source>
        <translation>Auslöser: %1</translation>
    </message>
    <message>
        <source>Planned energy: %1 (budget %2)</source>
        <translation>Geplante Energie: %1 (Budget %2)</translation>
    </message>
    <message>
        <source>Routine steps done: %1</source>
        <translation>Erledigte Routine-Schritte: %1</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Strongest trigger of the day (0–10)</source>
        <translation>Stärkster Auslöser des Tages (0–10)</translation>
    </message>
    <message>
        <source>Planned energy (line: daily budget %1)</source>
        <translation>Geplante Energie (Linie: Tagesbudget %1)</translation>
    </message>
    <message>
        <source>Timeline chart</source>
        <translation>Verlaufsdiagramm</translation>
    </message>
    <message>
        <source>Well-being</source>
        <translation>Wohlbefinden</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Strongest trigger</source>
        <translation>Stärkster Auslöser</translation>
    </message>
    <message>
        <source>Planned energy</source>
        <translation>Geplante Energie</translation>
    </message>
    <message>
        <source>No series shown.</source>
        <translation>Keine Reihe angezeigt.</translation>
    </message>
    <message>
        <source>Per day: %1. Left and Right select a day.</source>
        <translation>Pro Tag: %1. Links und Rechts wählen einen Tag.</translation>
    </message>
</context>
</TS>
