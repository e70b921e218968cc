#include "app/dialogs/shortcutswindow.h"

#include "app/widgets/copyblocker.h"
#include "app/window/pagekeys.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Key names as the desktop spells them, in its language ("Ctrl+O", "Strg+O");
// a standard key the platform gives no keys leaves nothing. Return alone is
// named as the program's other texts name it ("Eingabetaste", not "Return").
QString keyNames(std::initializer_list<QKeySequence> sequences)
{
    QStringList names;
    for (const QKeySequence &sequence : sequences) {
        if (sequence == QKeySequence(Qt::Key_Return))
            //: The Return key alone, as the cells' tooltip names it.
            names << QCoreApplication::translate("ShortcutsWindow", "Return");
        else if (!sequence.isEmpty())
            names << sequence.toString(QKeySequence::NativeText);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

ShortcutsWindow::ShortcutsWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Keyboard shortcuts"));

    const QString chart = tr("Timeline chart");
    const struct {
        QString where;
        QString keys;
        QString what;
    } rows[] = {
        {tr("Welcome page"), keyNames({Qt::Key_Return}), tr("Open file... (the default button)")},
        // As the window's File menu binds them: Ctrl+W and Ctrl+Q on every
        // platform, beside its own keys.
        {tr("Anywhere"),
         keyNames({QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q)}),
         tr("Open, close, quit")},
        {tr("Anywhere"), keyNames({QKeySequence::HelpContents}), tr("This list of keys")},
        {tr("Any page"), keyNames({Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab}),
         tr("Every control in reading order; in a report the arrow and page keys move a caret by lines and pages")},
        // The rows of one place together.
        {tr("Result pages"), keyNames({nextPageKey(), previousPageKey()}), tr("Next page, previous page")},
        {tr("Result pages"), keyNames({Qt::CTRL | Qt::Key_G}), tr("Go to a date of the period")},
        {tr("Result pages"), keyNames({QKeySequence::Find}),
         tr("To the filter field: only the rows that hold its text")},
        {chart, keyNames({Qt::Key_Left, Qt::Key_Right}),
         tr("The previous day, the next day (its report shows below the chart)")},
        {chart, keyNames({Qt::Key_PageUp, Qt::Key_PageDown}), tr("A week back, a week on")},
        {chart, keyNames({Qt::Key_Home, Qt::Key_End}), tr("The first day, the last day of the period")},
        {tr("Timeline page"),
         //: %3 is the modifier as the platform names it: "Ctrl", "Strg", "⌘".
         tr("%1 and %2, or %3 with the mouse wheel")
             .arg(keyNames({Qt::Key_Plus}), keyNames({Qt::Key_Minus}), wheelModifierName()),
         tr("Zoom in and out through the zoom box's choices")},
        {tr("Timeline page"), keyNames({Qt::CTRL | Qt::SHIFT | Qt::Key_Up, Qt::CTRL | Qt::SHIFT | Qt::Key_Down}),
         tr("The day report larger, smaller")},
        {tr("Filter field"), keyNames({Qt::Key_Escape}), tr("Empty the filter: every row again")},
        {tr("Entries tables"), tr("Arrow keys, then %1 (or a double-click)").arg(keyNames({Qt::Key_Return})),
         tr("A cell whose text ends in \"…\" opens that text whole")},
        {tr("Entries tables"), keyNames({Qt::ALT | Qt::Key_Up, Qt::ALT | Qt::Key_Down}),
         tr("Sort by the column of the current cell, ascending or descending")},
        {tr("Reports"),
         tr("%1 to \"Read the whole text\", then %2").arg(keyNames({Qt::Key_Tab}), keyNames({Qt::Key_Return})),
         tr("A text the report cut opens whole")},
    };

    keys = new QTableWidget(int(std::size(rows)), ColumnCount, this);
    keys->setObjectName(QStringLiteral("shortcuts"));
    keys->setAccessibleName(tr("Keyboard shortcuts"));
    keys->setHorizontalHeaderLabels({tr("Where"), tr("Keys"), tr("What they do")});
    keys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    keys->setSelectionMode(QAbstractItemView::NoSelection);
    keys->setWordWrap(true);
    // Tab leaves the table, as it leaves every other table of the program.
    keys->setTabKeyNavigation(false);
    keys->verticalHeader()->hide();
    keys->horizontalHeader()->setStretchLastSection(true);
    keys->installEventFilter(new CopyBlocker(keys));
    int row = 0;
    for (const auto &entry : rows) {
        const QString cells[] = {entry.where, entry.keys, entry.what};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setFlags(Qt::ItemIsEnabled);
            keys->setItem(row, column, item);
        }
        ++row;
    }
    keys->resizeColumnToContents(WhereColumn);
    keys->resizeColumnToContents(KeysColumn);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(keys);
    layout->addWidget(buttons);
    resize(820, 420);
}

void ShortcutsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!fitted) {
        fitted = true;
        fitRows();
    }
}

void ShortcutsWindow::fitRows()
{
    // The columns have their widths only once the window is laid out; rows
    // fitted before that are as tall as their texts at other widths.
    layout()->activate();
    keys->resizeRowsToContents();
    int rows = 0;
    for (int row = 0; row < keys->rowCount(); ++row)
        rows += keys->rowHeight(row);
    // The viewport lies below the header: all else of the window stays.
    const int wanted = height() - keys->viewport()->height() + rows;
    const QScreen *shown = screen();
    if (!shown) {
        resize(width(), wanted);
        return;
    }
    const QRect available = shown->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    resize(std::min(width(), available.width() - frame.width()), std::min(wanted, available.height() - frame.height()));
    // Without the scroll bar the last column is wider, and its rows may be lower.
    layout()->activate();
    keys->resizeRowsToContents();
    // Kept on the screen, over the window as far as it can be.
    QRect outer(frameGeometry().topLeft(), size() + frame);
    outer.moveLeft(std::clamp(outer.left(), available.left(), available.right() + 1 - outer.width()));
    outer.moveTop(std::clamp(outer.top(), available.top(), available.bottom() + 1 - outer.height()));
    move(outer.topLeft());
}
