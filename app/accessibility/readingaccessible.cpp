/*
 * Answers assistive technology for a ReadingView, presenting it as a read-only document whose
 * children are its links, headings and tables in text order. Text queries are answered from the
 * view's spokenText(), and the same offsets serve as positions in the QTextDocument, so the two
 * have to agree character for character. Child objects are built on demand by ordered() and
 * dropped together once contentVersion() changes, so an index or a child belongs to one content.
 * Text change events take a separate path through speakTextChanges, which passes on copies holding
 * spoken characters.
 */
#include "app/accessibility/readingaccessible.h"

#include "app/accessibility/eventcorrections.h"
#include "app/accessibility/reportparts.h"
#include "app/accessibility/textboundaries.h"

#include "app/pages/readingview.h"
#include "timeline/accessibleparts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

class ReadingAccessible;

// One link of a view's text (to a text the report cut): its words as name,
// pressed as a click or Return opens it.
class LinkAccessible : public LeafAccessible, public QAccessibleActionInterface
{
public:
    LinkAccessible(QAccessibleInterface *viewInterface, int linkIndex)
        : LeafAccessible(viewInterface)
        , index(linkIndex)
    {
    }

    // The index is checked on each call because the view may already show a content with fewer
    // links while this object still waits to be deleted. The owner is asked first, since view()
    // goes through it.
    bool isValid() const override { return owner->isValid() && index < view()->links().size(); }
    QAccessible::Role role() const override { return QAccessible::Link; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? view()->links().at(index).text : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const ReadingView::Link &link = view()->links().at(index);
        QTextCursor start(view()->document());
        start.setPosition(link.start);
        QTextCursor end(view()->document());
        end.setPosition(link.end);
        // cursorRect() answers in viewport coordinates, so the result is mapped through the
        // viewport and not through the view itself, whose frame would shift it.
        const QRect shown = view()->cursorRect(start).united(view()->cursorRect(end));
        return QRect(view()->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.linked = true;
        state.traversed = false;
        // The view alone knows which link has the focus; nothing is stored here that could fall
        // out of step with it.
        state.focused = isValid() && view()->focusedLink() == index;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action part lies at another address than the
        // object itself, and a void pointer carries no type to correct that later.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // An unknown action is ignored, and so is a press on a link whose content has gone.
        if (action == pressAction() && isValid())
            view()->openLink(index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The static cast holds because ReadingAccessible::link() creates these objects with itself as
    // owner, and its object is a ReadingView.
    ReadingView *view() const { return static_cast<ReadingView *>(owner->object()); }

    int index;
};

class ReadingAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadingAccessible(ReadingView *readingView)
        : QAccessibleWidget(readingView, QAccessible::Document)
    {
    }

    // The children point back to this object but are held by QAccessible's registry, so they have
    // to be deleted by id before it goes.
    ~ReadingAccessible() override { forgetLinks(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // The content is read by offsets through the text interface, so no value is given here.
        if (kind == QAccessible::Value)
            return QString();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        // Starts from the widget's own state, so that focus and visibility stay as the toolkit
        // reports them. The cleared selectableText agrees with the selection methods below, which
        // do nothing.
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = false;
        return state;
    }

    // The links, headings and tables, in the order of the text.
    int childCount() const override { return int(ordered().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // ordered() has to come first, as it may replace parts and children. The call to link()
        // below runs it again, but for an unchanged version it returns at once and the reference
        // stays good.
        const QList<Child> &all = ordered();
        if (index < 0 || index >= all.size())
            return nullptr;
        const Child &found = all.at(index);
        return found.link >= 0 ? link(found.link) : parts->at(found.part);
    }
    // Compares only with link objects that already exist and makes none: a link nobody has asked
    // for cannot be the child sought. A child of a table, or null, gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<Child> &all = ordered();
        for (int index = 0; index < all.size(); ++index) {
            const Child &found = all.at(index);
            const QAccessibleInterface *made = nullptr;
            if (found.link >= 0) {
                const auto id = linkIds.constFind(found.link);
                made = id == linkIds.constEnd() ? nullptr : QAccessible::accessibleInterface(*id);
            } else {
                made = parts->at(found.part);
            }
            // Without the test of made, a null child would match the first link that has no object
            // yet.
            if (made && made == child)
                return index;
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        const int focused = view()->focusedLink();
        return focused >= 0 ? link(focused) : nullptr;
    }
    // Only links are found by point; a point over a heading or a table without a link there gives
    // null. Links met on the way get their objects made.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < int(view()->links().size()); ++index) {
            if (QAccessibleInterface *found = link(index); found && found->rect().contains(x, y))
                return found;
        }
        return nullptr;
    }

    // The link's object, made the first time it is asked for, as long as the
    // content it belongs to is shown.
    QAccessibleInterface *link(int index) const
    {
        if (index < 0 || index >= view()->links().size())
            return nullptr;
        // Called for its effect alone: with a new content it empties linkIds before the lookup.
        // Otherwise the object made for link 2 of the old content could be handed out for link 2
        // of the new one.
        static_cast<void>(ordered());
        auto found = linkIds.constFind(index);
        if (found != linkIds.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *made = new LinkAccessible(const_cast<ReadingAccessible *>(this), index);
        // Registering hands the object to QAccessible, which owns it from then on. Only the id is
        // kept, and forgetLinks() deletes through it.
        linkIds.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Nothing is selected, ever.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor(view()->document());
        // QTextCursor refuses a position outside the document and stays where it was, so the
        // offset is brought into range first.
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        view()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString &spoken = view()->spokenText();
        // The start is clamped first and then bounds the end, so the length is never negative.
        // With 10 characters, offsets 8 and 20 give the last two; offsets 7 and 3 become 7 and 7
        // and give an empty string.
        startOffset = std::clamp(startOffset, 0, int(spoken.size()));
        endOffset = std::clamp(endOffset, startOffset, int(spoken.size()));
        return spoken.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(view()->spokenText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        // Lines depend on how the view has laid out the text, so the view answers for them. The
        // other boundaries follow from the spoken text alone.
        if (boundary != QAccessible::LineBoundary) {
            const TextPart part = textPartAt(view()->spokenText(), offset, boundary);
            *startOffset = part.start;
            *endOffset = part.end;
            return text(part.start, part.end);
        }
        // Both offsets are written through the pointers before the next statement reads them back.
        std::tie(*startOffset, *endOffset) = view()->lineAt(offset);
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary) {
            const TextPart part = textPartBefore(view()->spokenText(), offset, boundary);
            *startOffset = part.start;
            *endOffset = part.end;
            return text(part.start, part.end);
        }
        // The line before is the one holding the character just ahead of this line's start. If
        // offset 15 lies in a line from 12 to 20, the line at offset 11 is asked for. A line
        // starting at 0 has none before it, which gives an empty range at 0.
        const int lineStart = view()->lineAt(offset).first;
        if (lineStart == 0) {
            *startOffset = *endOffset = 0;
            return QString();
        }
        return textAtOffset(lineStart - 1, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary) {
            const TextPart part = textPartAfter(view()->spokenText(), offset, boundary);
            *startOffset = part.start;
            *endOffset = part.end;
            return text(part.start, part.end);
        }
        // A line's end is exclusive, so it is also the offset at which the next line begins: for a
        // line from 12 to 20, offset 20 is looked up. At the end of the text the answer is an
        // empty range there.
        const int lineEnd = view()->lineAt(offset).second;
        if (lineEnd >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return QString();
        }
        return textAtOffset(lineEnd, boundary, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        QRect shown = view()->cursorRect(cursor);
        const QString character = text(offset, offset + 1);
        // The cursor's rectangle gives place and height, but its width is that of a caret, so the
        // character's advance replaces it. At least one pixel is kept, because past the last
        // character the text is empty and its advance is 0.
        shown.setWidth(std::max(1, QFontMetrics(cursor.charFormat().font()).horizontalAdvance(character)));
        return QRect(view()->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int) override
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
        const QRect shown = view()->cursorRect(cursor);
        QScrollBar *bar = view()->verticalScrollBar();
        // Scrolls only when the position is not fully in view, and then puts it a third of the way
        // down so that some text before it shows. With a viewport 600 high, the bar at 1000 and
        // the position at 900, the bar goes to 1000 + 900 - 200 = 1700, leaving the position at
        // 200.
        if (shown.top() < 0 || shown.bottom() > view()->viewport()->height())
            bar->setValue(bar->value() + shown.top() - view()->viewport()->height() / 3);
    }
    // Reports the whole text as one run without attributes, so a client stepping from run to run
    // is through in one step.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    ReadingView *view() const { return static_cast<ReadingView *>(widget()); }

    // Drops everything that belongs to one content. The three go together, since children holds
    // indices into both the view's links and parts.
    void forgetLinks()
    {
        for (QAccessible::Id id : std::as_const(linkIds))
            QAccessible::deleteAccessibleInterface(id);
        linkIds.clear();
        parts.reset();
        children.clear();
    }

    // One entry of the child list. Just one of link and part is set and the other stays -1, which
    // is how child() and indexOfChild() tell them apart; position serves only for sorting.
    struct Child {
        int position = 0;
        int link = -1;
        int part = -1;
    };

    // The children of the content shown, made anew for a new content.
    const QList<Child> &ordered() const
    {
        // The test of parts forces the first build whatever version the view reports.
        if (childrenOfVersion == view()->contentVersion() && parts)
            return children;
        // The accessibility queries are const, yet any of them may be the first to meet a new
        // content. The headings and tables also need a parent pointer that is not const.
        auto *self = const_cast<ReadingAccessible *>(this);
        self->forgetLinks();
        childrenOfVersion = view()->contentVersion();
        parts = std::make_unique<ReportParts>(self, view());
        const QList<ReadingView::Link> &links = view()->links();
        for (int index = 0; index < int(links.size()); ++index)
            children.append({links.at(index).start, index, -1});
        for (int index = 0; index < parts->count(); ++index)
            children.append({parts->position(index), -1, index});
        // Links were appended first and the sort is stable, so a link comes before a heading or
        // table starting at the same position. Links at 5 and 40 with headings at 0 and 40 give
        // heading 0, link 5, link 40, heading 40.
        std::stable_sort(children.begin(), children.end(),
                         [](const Child &a, const Child &b) { return a.position < b.position; });
        return children;
    }

    // Ids by link index, only for links that have been asked for.
    mutable QHash<int, QAccessible::Id> linkIds;
    mutable std::unique_ptr<ReportParts> parts;
    mutable QList<Child> children;
    // The content version the three caches above were built for.
    mutable int childrenOfVersion = -1;
};

} // namespace

namespace {

// The toolkit tells of a new content with the document's raw text, marks of
// paragraphs and frames (U+2029, U+FDD0) included, which screen readers
// speak or choke on; they hear it as the spoken text has it.
void speakTextChanges(QAccessibleEvent *event, const PassOn &passOn)
{
    // Corrections see events of other objects too; those go on untouched.
    if (!qobject_cast<const ReadingView *>(event->object())) {
        passOn(event);
        return;
    }
    QObject *view = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<const QAccessibleTextInsertEvent *>(event);
        // The replacement keeps the original position, which fits as long as spokenCharacters()
        // gives one character for each it receives. It lives on the stack, so passOn must be
        // finished with it on return.
        QAccessibleTextInsertEvent spoken(view, inserted->changePosition(),
                                          ReadingView::spokenCharacters(inserted->textInserted()));
        passOn(&spoken);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<const QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent spoken(view, removed->changePosition(),
                                          ReadingView::spokenCharacters(removed->textRemoved()));
        passOn(&spoken);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<const QAccessibleTextUpdateEvent *>(event);
        // An update carries both the old and the new text, and each needs the conversion.
        QAccessibleTextUpdateEvent spoken(view, updated->changePosition(),
                                          ReadingView::spokenCharacters(updated->textRemoved()),
                                          ReadingView::spokenCharacters(updated->textInserted()));
        passOn(&spoken);
        break;
    }
    default:
        passOn(event);
        break;
    }
}

} // namespace

void installReadingAccessibility()
{
    // The initializer of a local static runs once, so repeated calls add neither a second factory
    // nor a second correction.
    static const bool installed = [] {
        installAccessibleFactory<ReadingView, ReadingAccessible>();
        addEventCorrection(speakTextChanges);
        return true;
    }();
    static_cast<void>(installed);
}

void focusReadingLink(ReadingView *view, int index)
{
    // The query makes the interface if the view has none yet. The cast relies on the factory for
    // ReadingView, so installReadingAccessibility() has to have run before.
    auto *shown = static_cast<ReadingAccessible *>(QAccessible::queryAccessibleInterface(view));
    // link() checks the index against the current content, so an index out of range sends no
    // event.
    if (QAccessibleInterface *link = shown ? shown->link(index) : nullptr) {
        QAccessibleEvent focus(link, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
