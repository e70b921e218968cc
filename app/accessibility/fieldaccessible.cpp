/*
 * Gives a line edit an accessible object through which its text can be read by offset, selected
 * and located on the screen. Text and lengths are taken from what the field shows, so a masked
 * field answers with its mask. Offsets out of range are clamped, not refused, and selection and
 * cursor changes act on the field itself. A factory registered with Qt makes the object.
 */
#include "app/accessibility/fieldaccessible.h"

#include "app/accessibility/textboundaries.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {

class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit FieldAccessible(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: {
            const QString name = field()->accessibleName();
            // A field without a name of its own is called by its placeholder text.
            return name.isEmpty() ? field()->placeholderText() : name;
        }
        case QAccessible::Value:
            return shownText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        // The factory looks at the echo mode only when the object is made. The mode can change
        // afterwards, so it is read again here and in shownText().
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so index 0 is the only one that exists; any other
        // leaves both offsets at 0.
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        const int start = std::clamp(startOffset, 0, characterCount());
        // A negative end stands for the end of the text: with 10 characters, 2 and -1 select 8
        // characters from offset 2.
        const int end = std::clamp(endOffset < 0 ? characterCount() : endOffset, 0, characterCount());
        field()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        field()->setCursorPosition(std::clamp(position, 0, characterCount()));
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = shownText();
        const int size = int(shown.size());
        const int start = std::clamp(startOffset, 0, size);
        // -1 asks for the text to its end.
        const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return int(shownText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return answer(textPartAt(shownText(), offset, boundary), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return answer(textPartBefore(shownText(), offset, boundary), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return answer(textPartAfter(shownText(), offset, boundary), startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QString shown = shownText();
        const int at = std::clamp(offset, 0, int(shown.size()));
        const QFontMetrics metrics(field()->font());
        // Measured from where the cursor is drawn, which follows the field's
        // scrolling of a text wider than itself.
        const QRect cursorRect = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursor = cursorRect.center().x() + 1;
        // The difference of two text widths is added to the cursor's place. With the cursor after
        // 5 characters at x = 40, widths of 35 for those 5 and 14 for the first 2 put offset 2 at
        // 40 + 14 - 35 = 19.
        const int x = cursor + metrics.horizontalAdvance(shown.left(at))
                      - metrics.horizontalAdvance(shown.left(field()->cursorPosition()));
        // The place after the last character has no glyph and gets a width of 1, so the end of the
        // text still has a rectangle.
        const int width = at < shown.size() ? metrics.horizontalAdvance(shown.mid(at, 1)) : 1;
        const QRect inField(x, cursorRect.top(), std::max(1, width), cursorRect.height());
        return QRect(field()->mapToGlobal(inField.topLeft()), inField.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int at = 0; at < characterCount(); ++at) {
            // Both sides are screen coordinates, and only x counts. The first character whose
            // right edge reaches the point wins, so a point left of the text gives 0 and one right
            // of it the character count.
            if (characterRect(at).right() >= point.x())
                return at;
        }
        return characterCount();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The field scrolls to keep its cursor in sight. The start is set last, so it is the end
        // that stays visible, and the field's real cursor is left there.
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // No attributes are reported, and the whole text counts as a single run.
        return QString();
    }

private:
    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }

    // What the field shows: a field that hides its text is read as its
    // mask characters, or as nothing.
    QString shownText() const
    {
        switch (field()->echoMode()) {
        case QLineEdit::Normal:
            return field()->text();
        case QLineEdit::NoEcho:
            return QString();
        default:
            // One mask character for each character of the text, so offsets and the cursor
            // position still fit.
            return QString(field()->text().size(),
                           QChar(field()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field())));
        }
    }

    QString answer(const TextPart &part, int *startOffset, int *endOffset) const
    {
        *startOffset = part.start;
        *endOffset = part.end;
        return text(part.start, part.end);
    }
};

QAccessibleInterface *fieldFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLineEdit") || !object || !object->isWidgetType())
        return nullptr;
    auto *field = static_cast<QLineEdit *>(object);
    // A field that hides its text when first queried gets null, which leaves it to other factories
    // and Qt's own interface.
    return field->echoMode() == QLineEdit::Normal ? new FieldAccessible(field) : nullptr;
}

} // namespace

void installFieldAccessibility()
{
    // Runs on the first call only, so the factory is registered once.
    static const bool installed = [] {
        QAccessible::installFactory(&fieldFactory);
        return true;
    }();
    static_cast<void>(installed);
}
