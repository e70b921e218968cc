#include "app/entries/entriesfilter.h"

#include "app/entries/entriestable.h"

#include "app/accessibility/announcement.h"
#include "app/entries/entriescolumns.h"
#include "app/entries/entriesmodel.h"
#include "app/entries/slices.h"

#include <QAction>
#include <QBoxLayout>
#include <QDate>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStringMatcher>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <utility>

namespace {

// How long typing rests before the count is said.
constexpr int SPOKEN_PAUSE_MS = 700;

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

EntriesFilter::EntriesFilter(QTabWidget *shownTables)
    : QObject(shownTables)
    , tables(shownTables)
    , ahead([this](const QDeadlineTimer &deadline) { return readAhead(deadline); })
    // A text typed is compared in the passes after its key, a slice each:
    // the rows change once every record is compared.
    , more([this](const QDeadlineTimer &deadline) { return matchSome(deadline); })
{
    container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(8, 2, 4, 2);
    count = new QLabel(container);
    count->setObjectName(QStringLiteral("filterCount"));
    input = new QLineEdit(container);
    input->setObjectName(QStringLiteral("filterField"));
    input->setPlaceholderText(tr("Filter entries"));
    input->setAccessibleName(tr("Filter entries"));
    input->setClearButtonEnabled(true);
    // The toolkit's clear button has no name of its own.
    for (QToolButton *clear : input->findChildren<QToolButton *>()) {
        //: The button inside the filter field that empties it.
        clear->setAccessibleName(tr("Clear the filter"));
    }
    input->setMinimumWidth(220);
    input->installEventFilter(this);
    layout->addWidget(count);
    layout->addWidget(input);
    tables->setCornerWidget(container, Qt::TopRightCorner);

    connect(input, &QLineEdit::textChanged, this, &EntriesFilter::apply);
    // The count is said once typing pauses, not at every key.
    pause.setSingleShot(true);
    pause.setInterval(SPOKEN_PAUSE_MS);
    connect(input, &QLineEdit::textChanged, &pause, qOverload<>(&QTimer::start));
    connect(&pause, &QTimer::timeout, this, [this] {
        input->setAccessibleDescription(count->text().isEmpty() ? everyEntryShown() : count->text());
        announceFocused(input);
    });
    connect(tables, &QTabWidget::currentChanged, this, &EntriesFilter::apply);
}

// Said when the field is emptied (Escape, or the last character deleted):
// the table has all its rows again.
QString EntriesFilter::everyEntryShown() const
{
    const auto *table = qobject_cast<const QTableView *>(tables->currentWidget());
    if (!table || !input->text().trimmed().isEmpty())
        return QString();
    //: Said by a screen reader when the filter is emptied; %1 is the number of rows of the shown table.
    const auto *entries = qobject_cast<const EntriesModel *>(table->model());
    return tr("All %1 entries").arg(QLocale().toString(entries ? entries->recordCount() : table->model()->rowCount()));
}

QString EntriesFilter::folded(const QString &text)
{
    if (isAscii(text))
        return text.toLower();
    // Compatibility forms too (a ligature "ﬁ" is "fi"), accents dropped, and
    // the case folded fully: the toolkit's folding keeps "ß", which Swiss
    // German and every capitalised text write "ss".
    QString decomposed = text.normalized(QString::NormalizationForm_KD);
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return decomposed.toCaseFolded().replace(QChar(0x00df), QLatin1String("ss"));
}

bool EntriesFilter::matchesAtWordStart(const QString &text, const QString &needle, const QStringMatcher &matcher)
{
    // A needle that starts with a letter or digit matches only where a word
    // (a run of letters and digits) starts: "1 Dec" is not in "11 Dec", nor
    // "74" in "174". One that starts otherwise ("(45 min)") matches anywhere.
    const bool fromWordStart = !needle.isEmpty() && needle.at(0).isLetterOrNumber();
    for (qsizetype at = matcher.indexIn(text); at >= 0; at = matcher.indexIn(text, at + 1)) {
        if (!fromWordStart || at == 0)
            return true;
        char32_t before = text.at(at - 1).unicode();
        if (QChar::isLowSurrogate(before) && at >= 2 && text.at(at - 2).isHighSurrogate())
            before = QChar::surrogateToUcs4(text.at(at - 2), text.at(at - 1));
        if (!QChar::isLetterOrNumber(before))
            return true;
    }
    return false;
}

bool EntriesFilter::eventFilter(QObject *object, QEvent *event)
{
    // A table shown is read ahead of the first keystroke, a slice at a time.
    if (event->type() == QEvent::Show && qobject_cast<QTableView *>(object))
        ahead.start();
    // Escape empties the field; with nothing in it, Escape goes on as usual.
    if (object == input && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && !input->text().isEmpty()) {
        input->clear();
        return true;
    }
    return QObject::eventFilter(object, event);
}

void EntriesFilter::tablesRebuilt()
{
    known.clear();
    appliedText.clear();
    cancelMatching();
    for (int i = 0; i < tables->count(); ++i) {
        if (auto *table = qobject_cast<QTableView *>(tables->widget(i)))
            watch(table);
    }
    apply();
}

QString EntriesFilter::foldedCell(Reading &reading, const QTableView *table, int record, int column) const
{
    const auto *entries = static_cast<const EntriesModel *>(table->model());
    const QVariant value = entries->cell(record, column, Qt::DisplayRole);
    if (value.userType() == QMetaType::QString) {
        // The text as the entry holds it, where the cell shows it otherwise
        // (a note with breaks in its long runs, or only its beginning): the
        // cell's key of text. Each distinct text is folded once.
        const QVariant key = entries->cell(record, column, SortKeyRole);
        const QString &text =
            *static_cast<const QString *>((key.userType() == QMetaType::QString ? key : value).constData());
        auto it = reading.foldedTexts.constFind(text);
        if (it == reading.foldedTexts.constEnd())
            it = reading.foldedTexts.insert(text, folded(text));
        return *it;
    }
    // Other values as the view shows them (a day in the locale's short form).
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(table->itemDelegate());
    const QLocale locale = table->locale();
    const QString shown = folded(delegate ? delegate->displayText(value, locale) : value.toString());
    // A day also as the locale writes it short: "3/4/2026" and "3/4/26"
    // both find it.
    if (value.userType() == QMetaType::QDate)
        return shown + QChar(0x1f) + folded(locale.toString(value.toDate(), QLocale::ShortFormat));
    return shown;
}

bool EntriesFilter::readSome(QTableView *table, const QDeadlineTimer &deadline)
{
    Reading &reading = known[table];
    if (reading.complete)
        return true;
    const auto *entries = static_cast<const EntriesModel *>(table->model());
    const int records = entries->recordCount();
    const int columns = entries->columnCount();
    if (reading.texts.size() != size_t(records)) {
        reading.texts.assign(size_t(records), QString());
        reading.byLook = QList<QHash<qint64, QString>>(columns);
    }
    while (reading.nextRecord < records) {
        const int record = reading.nextRecord++;
        QString joined;
        for (int column = 0; column < columns; ++column) {
            // Cells of one look have one text: found by that number, without
            // making the text again.
            qint64 look = 0;
            if (entries->lookOfRecord(record, column, &look)) {
                QHash<qint64, QString> &byLook = reading.byLook[column];
                auto it = byLook.constFind(look);
                if (it == byLook.constEnd())
                    it = byLook.insert(look, foldedCell(reading, table, record, column));
                joined += *it;
            } else {
                joined += foldedCell(reading, table, record, column);
            }
            // No match runs from one cell into the next.
            joined += QChar(0x1f);
        }
        reading.texts[size_t(record)] = std::move(joined);
        if (record % ROWS_PER_DEADLINE_LOOK == 0 && deadline.hasExpired())
            return false;
    }
    reading.complete = true;
    reading.foldedTexts.clear();
    reading.byLook.clear();
    return true;
}

void EntriesFilter::watch(QTableView *table)
{
    if (watched.contains(table))
        return;
    watched.insert(table);
    connect(table, &QObject::destroyed, this, [this, table] {
        known.remove(table);
        appliedText.remove(table);
        watched.remove(table);
        if (matching.table == table)
            cancelMatching();
    });
    table->installEventFilter(this);
}

bool EntriesFilter::readAhead(const QDeadlineTimer &deadline)
{
    // The shown table only: another one is read once it is shown.
    auto *current = qobject_cast<QTableView *>(tables->currentWidget());
    return !current || !current->isVisible() || !qobject_cast<const EntriesModel *>(current->model())
           || readSome(current, deadline);
}

void EntriesFilter::apply()
{
    auto *table = qobject_cast<QTableView *>(tables->currentWidget());
    auto *entries = table ? qobject_cast<EntriesModel *>(table->model()) : nullptr;
    if (!entries) {
        cancelMatching();
        count->clear();
        return;
    }
    const QString typed = input->text().trimmed();
    const QString needle = folded(typed);
    if (matching.table == table && matching.needle == needle) {
        matching.typed = typed; // already under way
        return;
    }
    cancelMatching();
    const auto applied = appliedText.constFind(table);
    if (applied != appliedText.constEnd() && *applied == needle) {
        // Already filtered by this text (shown again, say): only its count.
        showCount(table, typed, entries->rowCount());
        return;
    }
    if (needle.isEmpty()) {
        entries->showOnly({});
        appliedText.insert(table, needle);
        showCount(table, typed, entries->rowCount());
        return;
    }
    matching.table = table;
    matching.needle = needle;
    matching.typed = typed;
    matching.keep.assign(size_t(entries->recordCount()), false);
    // A text typed on: a record that did not hold what was typed before does
    // not hold more of it, and is not compared again.
    const QString before = applied == appliedText.constEnd() ? QString() : *applied;
    matching.narrower = !before.isEmpty() && needle.startsWith(before) && entries->isFiltered();
    more.start();
}

void EntriesFilter::cancelMatching()
{
    matching = Matching();
    more.stop();
}

bool EntriesFilter::matchSome(const QDeadlineTimer &deadline)
{
    QTableView *table = matching.table;
    if (!table)
        return true;
    auto *entries = static_cast<EntriesModel *>(table->model());
    // Reading (a table not read yet, a key typed right after its first
    // showing) and comparing share the slice.
    if (!readSome(table, deadline))
        return false;
    const std::vector<QString> &texts = known[table].texts;
    const QStringMatcher matcher(matching.needle);
    const int records = entries->recordCount();
    while (matching.nextRecord < records) {
        const int record = matching.nextRecord++;
        if (!matching.narrower || entries->rowOfRecord(record) >= 0) {
            const bool match = matchesAtWordStart(texts[size_t(record)], matching.needle, matcher);
            matching.keep[size_t(record)] = match;
            matching.count += match ? 1 : 0;
        }
        if (record % ROWS_PER_DEADLINE_LOOK == 0 && deadline.hasExpired())
            return false;
    }
    const int found = matching.count;
    const QString typed = matching.typed;
    appliedText.insert(table, matching.needle);
    std::vector<bool> keep = std::move(matching.keep);
    matching = Matching();
    entries->showOnly(found == records ? std::vector<bool>() : std::move(keep));
    showCount(table, typed, found);
    return true;
}

void EntriesFilter::showCount(QTableView *table, const QString &typed, int found)
{
    if (auto *entries = qobject_cast<EntriesTable *>(table))
        entries->rowsShownChanged();
    // The cell the keyboard is on stays in sight while the rows around it
    // come and go.
    if (table->currentIndex().isValid())
        table->scrollTo(table->currentIndex());
    if (typed.isEmpty()) {
        count->clear();
        return;
    }
    const auto *entries = static_cast<const EntriesModel *>(table->model());
    const int records = entries->recordCount();
    const QLocale locale;
    if (found == 0 && records > 0) {
        //: The filter found no row; %1 is the text typed, in the locale's quotation marks.
        count->setText(tr("No entries match %1").arg(locale.quoteString(typed)));
        return;
    }
    //: The rows of the shown table that match the filter, of all its rows: "12 of 3,340 entries".
    count->setText(tr("%1 of %2 entries").arg(locale.toString(found), locale.toString(records)));
}
