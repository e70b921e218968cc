#include "app/pages/readingview.h"

#include "app/accessibility/readingaccessible.h"
#include "app/widgets/copyblocker.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

namespace {

// The document's own marks for the start of a frame (or a table's cell) and
// its end, as they stand in its raw text.
constexpr QChar FRAME_START(0xfdd0);
constexpr QChar FRAME_END(0xfdd1);

void markTableCells(const QTextFrame *frame, QString &text)
{
    for (const QTextFrame *child : frame->childFrames()) {
        if (const auto *table = qobject_cast<const QTextTable *>(child)) {
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    // A cell spanning several columns is met once, at its first.
                    if (cell.row() != row || cell.column() != column)
                        continue;
                    const int mark = cell.firstPosition() - 1;
                    if (mark >= 0 && mark < text.size() && text.at(mark) == FRAME_START)
                        text[mark] = column == 0 ? QLatin1Char('\n') : QLatin1Char('\t');
                }
            }
        }
        markTableCells(child, text);
    }
}

bool isMove(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

ReadingView::ReadingView(QWidget *parent)
    : QTextBrowser(parent)
{
    installReadingAccessibility();
    setOpenLinks(false);
    // A caret for reading with the keys; the mouse selects nothing.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard | Qt::TextSelectableByKeyboard);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(new CopyBlocker(this));
    connect(document(), &QTextDocument::contentsChanged, this, &ReadingView::contentChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &ReadingView::followLinkFocus);
}

void ReadingView::contentChanged()
{
    ++version;
    derivedStale = true;
}

QString ReadingView::spokenCharacters(QString text)
{
    for (QChar &character : text) {
        switch (character.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case FRAME_START.unicode():
        case FRAME_END.unicode():
            character = QLatin1Char('\n');
            break;
        case QChar::Nbsp:
        case QChar::ObjectReplacementCharacter:
            character = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return text;
}

const QString &ReadingView::spokenText() const
{
    if (!derivedStale)
        return spoken;
    derivedStale = false;
    spoken = document()->toRawText();
    markTableCells(document()->rootFrame(), spoken);
    spoken = spokenCharacters(std::move(spoken));

    linkList.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QString href = part.charFormat().anchorHref();
            if (href.isEmpty())
                continue;
            const int start = part.position();
            const int end = start + part.length();
            if (!linkList.isEmpty() && linkList.last().href == href && linkList.last().end == start) {
                linkList.last().end = end;
                linkList.last().text += part.text();
            } else {
                linkList.append({start, end, href, part.text()});
            }
        }
    }
    return spoken;
}

const QList<ReadingView::Link> &ReadingView::links() const
{
    static_cast<void>(spokenText());
    return linkList;
}

std::pair<int, int> ReadingView::lineAt(int position) const
{
    const int count = int(spokenText().size());
    position = std::clamp(position, 0, count);
    QTextCursor cursor(document());
    cursor.setPosition(position);
    if (const QTextTable *table = cursor.currentTable()) {
        const int row = table->cellAt(cursor).row();
        // From the row's first cell to the mark that ends its last one.
        const int start = table->cellAt(row, 0).firstPosition();
        const int end = table->cellAt(row, table->columns() - 1).lastPosition() + 1;
        return {start, std::min(end, count)};
    }
    const QTextBlock block = cursor.block();
    int start = block.position();
    int end = block.position() + block.length();
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 1) {
        const QTextLine line = layout->lineForTextPosition(position - block.position());
        if (line.isValid()) {
            start = block.position() + line.textStart();
            if (line.lineNumber() + 1 < layout->lineCount())
                end = start + line.textLength();
        }
    }
    return {start, std::min(end, count)};
}

void ReadingView::openLink(int index)
{
    if (index >= 0 && index < links().size())
        emit anchorClicked(QUrl(links().at(index).href));
}

void ReadingView::keyPressEvent(QKeyEvent *event)
{
    // Shift with a move moves only: nothing is ever selected.
    if (event->modifiers().testFlag(Qt::ShiftModifier) && isMove(event->key())) {
        QKeyEvent move(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                       event->isAutoRepeat(), ushort(event->count()));
        QTextBrowser::keyPressEvent(&move);
        event->setAccepted(move.isAccepted());
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

// Tab into the view may land on a link at once, selected before the view
// had the keyboard: said once it has, after the view's own focus.
void ReadingView::focusInEvent(QFocusEvent *event)
{
    QTextBrowser::focusInEvent(event);
    QTimer::singleShot(0, this, &ReadingView::followLinkFocus);
}

// Tab and Shift+Tab move to the next or previous link without a signal of
// the moved cursor: said here.
bool ReadingView::focusNextPrevChild(bool next)
{
    const int before = focusedLink();
    const bool stayed = QTextBrowser::focusNextPrevChild(next);
    if (stayed && hasFocus() && focusedLink() != before)
        followLinkFocus();
    return stayed;
}

// A link reached with Tab is the focus for assistive technology, which
// speaks it as a link.
void ReadingView::followLinkFocus()
{
    if (!QAccessible::isActive())
        return;
    if (const int index = focusedLink(); index >= 0)
        focusReadingLink(this, index);
}

int ReadingView::focusedLink() const
{
    const QTextCursor cursor = textCursor();
    if (!hasFocus() || !cursor.hasSelection())
        return -1;
    const QList<Link> &all = links();
    for (int index = 0; index < all.size(); ++index) {
        if (all.at(index).start == cursor.selectionStart())
            return index;
    }
    return -1;
}
