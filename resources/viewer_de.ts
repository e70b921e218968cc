<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>About Vindoro Viewer</source>
        <translation>Über Vindoro Viewer</translation>
    </message>
    <message>
        <source>Shows data that a person shared from the Vindoro app. The data can only be looked at: it can&apos;t be changed, saved or printed, and it is removed from memory when the file is closed. Nothing is sent over the internet.</source>
        <translation>Zeigt Daten, die eine Person aus der Vindoro-App geteilt hat. Die Daten können nur angesehen werden: Sie lassen sich nicht ändern, speichern oder drucken und werden beim Schließen der Datei aus dem Arbeitsspeicher entfernt. Es wird nichts über das Internet gesendet.</translation>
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
        <source>Open Vindoro file</source>
        <translation>Vindoro-Datei öffnen</translation>
    </message>
    <message>
        <source>Vindoro data (*.vindoro);;All files (*)</source>
        <translation>Vindoro-Daten (*.vindoro);;Alle Dateien (*)</translation>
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
</context>
<context>
    <name>TimelineWidget</name>
    <message numerus="yes">
        <source>%n mood(s)</source>
        <translation><numerusform>%n Stimmung</numerusform><numerusform>%n Stimmungen</numerusform></translation>
    </message>
</context>
</TS>
