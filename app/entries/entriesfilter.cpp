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
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStringMatcher>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The longest the event loop is kept busy reading a table ahead of a filter.
constexpr int READ_AHEAD_SLICE_MS = 8;
// The longest a key typed into the filter keeps the event loop busy reading
// a table not yet read; the rows change once it is read, a slice at a time.
constexpr int APPLY_SLICE_MS = 12;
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
    connect(&ahead, &QTimer::timeout, this, &EntriesFilter::readAhead);
    unread.setSingleShot(true);
    connect(&unread, &QTimer::timeout, this, &EntriesFilter::apply);
}

// Said when the field is emptied (Escape, or the last character deleted):
// the table has all its rows again.
QString EntriesFilter::everyEntryShown() const
{
    const auto *table = qobject_cast<const QTableView *>(tables->currentWidget());
    if (!table || !input->text().trimmed().isEmpty())
        return QString();
    //: Said by a screen reader when the filter is emptied; %1 is the number of rows of the shown table.
    return tr("All %1 entries").arg(QLocale().toString(table->model()->rowCount()));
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
        ahead.start(0);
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
    for (int i = 0; i < tables->count(); ++i) {
        if (auto *table = qobject_cast<QTableView *>(tables->widget(i)))
            watch(table);
    }
    apply();
}

bool EntriesFilter::readSome(QTableView *table, const QDeadlineTimer &deadline)
{
    Reading &reading = known[table];
    if (reading.complete)
        return true;
    // Shown texts as the view shows them (a day in the locale's short form);
    // each distinct text is folded once.
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(table->itemDelegate());
    const QLocale locale = table->locale();
    auto foldedText = [&reading](const QString &text) -> const QString & {
        auto it = reading.foldedTexts.constFind(text);
        if (it == reading.foldedTexts.constEnd())
            it = reading.foldedTexts.insert(text, folded(text));
        return *it;
    };
    const QAbstractItemModel *model = table->model();
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    while (reading.nextRow < rows) {
        const int row = reading.nextRow++;
        const int record = model->index(row, 0).data(RecordRole).toInt();
        if (reading.texts.contains(record))
            continue;
        QString joined;
        for (int column = 0; column < columns; ++column) {
            const QModelIndex item = model->index(row, column);
            const QVariant value = item.data(Qt::DisplayRole);
            if (value.userType() == QMetaType::QString) {
                // The text as the entry holds it, where the cell shows it
                // otherwise (a note with breaks in its long runs, or only its
                // beginning): the cell's key of text.
                const QVariant key = item.data(SortKeyRole);
                const QVariant &text = key.userType() == QMetaType::QString ? key : value;
                joined += foldedText(*static_cast<const QString *>(text.constData()));
            } else if (value.userType() == QMetaType::QDate) {
                const qint64 day = value.toDate().toJulianDay();
                auto it = reading.days.constFind(day);
                // As shown, with its four-digit year, and as the locale
                // writes it short: "3/4/2026" and "3/4/26" both find it.
                if (it == reading.days.constEnd())
                    it = reading.days.insert(
                        day, folded(delegate ? delegate->displayText(value, locale) : value.toString()) + QChar(0x1f)
                                 + folded(locale.toString(value.toDate(), QLocale::ShortFormat)));
                joined += *it;
            } else {
                joined += folded(delegate ? delegate->displayText(value, locale) : value.toString());
            }
            // No match runs from one cell into the next.
            joined += QChar(0x1f);
        }
        reading.texts.insert(record, joined);
        if (row % ROWS_PER_DEADLINE_LOOK == 0 && deadline.hasExpired())
            return false;
    }
    reading.complete = true;
    reading.foldedTexts.clear();
    reading.days.clear();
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
    });
    // A sort moves rows half-way through the reading: it walks the rows again
    // from the first, passing over those it has read.
    connect(table->model(), &QAbstractItemModel::layoutChanged, this, [this, table] {
        auto it = known.find(table);
        if (it != known.end() && !it->complete)
            it->nextRow = 0;
    });
    table->installEventFilter(this);
}

void EntriesFilter::readAhead()
{
    // The shown table only: another one is read once it is shown.
    auto *current = qobject_cast<QTableView *>(tables->currentWidget());
    if (current && current->isVisible() && !readSome(current, QDeadlineTimer(READ_AHEAD_SLICE_MS)))
        return;
    ahead.stop();
}

void EntriesFilter::apply()
{
    auto *table = qobject_cast<QTableView *>(tables->currentWidget());
    const QString text = input->text();
    if (!table) {
        count->clear();
        return;
    }
    const QString needle = folded(text.trimmed());
    // A table not read yet (a key typed right after its first showing) is
    // read in slices first, the keys still answered between them.
    if (!needle.isEmpty() && !readSome(table, QDeadlineTimer(APPLY_SLICE_MS))) {
        unread.start(0);
        return;
    }
    unread.stop();
    const QAbstractItemModel *model = table->model();
    const int rows = model->rowCount();
    int matching = rows;
    // A row hidden or shown with the header's updates on recomputes where
    // every row starts, once per row: with them off, once for all.
    QHeaderView *header = table->verticalHeader();
    const bool updating = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    if (needle.isEmpty()) {
        if (appliedText.value(table).isEmpty() && appliedText.contains(table)) {
            header->setUpdatesEnabled(updating);
            count->clear();
            return;
        }
        for (int row = 0; row < rows; ++row) {
            if (table->isRowHidden(row))
                table->setRowHidden(row, false);
        }
    } else {
        const RowTexts &texts = known[table].texts;
        const QStringMatcher matcher(needle);
        const auto *entries = qobject_cast<const EntriesModel *>(model);
        // A text typed on: a row that did not hold what was typed before
        // does not hold more of it, and stays hidden unread.
        const QString before = appliedText.value(table);
        const bool narrower = !before.isEmpty() && needle.startsWith(before);
        matching = 0;
        for (int row = 0; row < rows; ++row) {
            if (narrower && table->isRowHidden(row))
                continue;
            const int record = entries ? entries->record(row) : model->index(row, 0).data(RecordRole).toInt();
            const auto rowText = texts.constFind(record);
            const bool match = rowText != texts.constEnd() && matchesAtWordStart(*rowText, needle, matcher);
            matching += match ? 1 : 0;
            if (table->isRowHidden(row) == match)
                table->setRowHidden(row, !match);
        }
    }
    header->setUpdatesEnabled(updating);
    if (auto *entries = qobject_cast<EntriesTable *>(table))
        entries->rowsShownChanged();
    table->viewport()->update();
    appliedText.insert(table, needle);
    if (needle.isEmpty()) {
        count->clear();
        return;
    }
    const QLocale locale;
    if (matching == 0 && rows > 0) {
        //: The filter found no row; %1 is the text typed, in the locale's quotation marks.
        count->setText(tr("No entries match %1").arg(locale.quoteString(text.trimmed())));
        return;
    }
    //: The rows of the shown table that match the filter, of all its rows: "12 of 3,340 entries".
    count->setText(tr("%1 of %2 entries").arg(locale.toString(matching), locale.toString(rows)));
}
