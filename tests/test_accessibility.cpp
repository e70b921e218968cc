// What the program answers assistive technology itself: the parts of a text
// at any offset, its text fields, and an entries table's children and rows
// through a filter. What the real bus delivers is checked by
// accessibility_entries.py.

#include "app/accessibility/fieldaccessible.h"
#include "app/accessibility/textboundaries.h"
#include "app/entries/entriescolumns.h"
#include "app/entries/entriestable.h"
#include "app/pages/readingview.h"
#include "support/warnings.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Lets a column of a test table hold the enum, which addColumn and QFETCH below need. It has to
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

// Offsets and text in one string, so that one comparison covers both; the end is exclusive. A part
// that is a single space reads "4..5" and two spaces, the separator and the text itself; an empty
// part ends in the separator. The text is filled in last, so a percent sign in it is never taken
// for a place marker.
QString spanned(const QString &text, const TextPart &part)
{
    return u"%1..%2 %3"_s.arg(part.start).arg(part.end).arg(text.mid(part.start, part.end - part.start));
}

} // namespace

// Qt Test runs the private slots as tests, except init(), which it calls before each test function
// and each data row, and the _data slots, which fill the table for the slot they are named after.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnToolkitWarnings(); }
    void textParts_data();
    void textParts();
    void partsCoverTheText_data();
    void partsCoverTheText();
    void fieldsAnswerThemselves();
    void tableChildrenAreTheCellsInView();
    void reportsHaveHeadingsAndTables();
    void linksReachedByTab_data();
    void linksReachedByTab();
};

// The parts before and after are counted from the part at the offset, not from the offset: offset
// 9 lies in "the" (8..11), so before is 7..8 and after is 11..12.
void TestAccessibility::textParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString walk = u"walk in the park"_s;
    // The blank between two words is a part of its own, and before the first word there is only an
    // empty part at 0.
    QTest::newRow("word at the start") << walk << 0 << QAccessible::WordBoundary << u"0..4 walk"_s << u"0..0 "_s
                                       << u"4..5  "_s;
    QTest::newRow("word inside") << walk << 9 << QAccessible::WordBoundary << u"8..11 the"_s << u"7..8  "_s
                                 << u"11..12  "_s;
    // The offset a screen reader asks for after Ctrl+Left at the end.
    QTest::newRow("word at the end") << walk << 16 << QAccessible::WordBoundary << u"12..16 park"_s << u"11..12  "_s
                                     << u"16..16 "_s;
    // An offset beyond the text is held to its end: 99 gives the same three parts as 16.
    QTest::newRow("word past the end") << walk << 99 << QAccessible::WordBoundary << u"12..16 park"_s << u"11..12  "_s
                                       << u"16..16 "_s;
    // Unlike a word, a character is not looked for backwards: behind the last one the part is
    // empty.
    QTest::newRow("character at the end")
        << walk << 16 << QAccessible::CharBoundary << u"16..16 "_s << u"15..16 k"_s << u"16..16 "_s;
    QTest::newRow("last character") << walk << 15 << QAccessible::CharBoundary << u"15..16 k"_s << u"14..15 r"_s
                                    << u"16..16 "_s;
    // The emoji takes two UTF-16 units, 3 and 4. Offset 4 falls between them, and the whole pair
    // must still be the answer.
    const QString face = u"ok \U0001F600 fine"_s;
    QTest::newRow("a character outside the BMP is one")
        << face << 4 << QAccessible::CharBoundary << u"3..5 \U0001F600"_s << u"2..3  "_s << u"5..6  "_s;
    QTest::newRow("empty text") << QString() << 0 << QAccessible::WordBoundary << u"0..0 "_s << u"0..0 "_s
                                << u"0..0 "_s;
    // The blank after a full stop belongs to the sentence it ends, so "It rained. " is 0..11.
    const QString two = u"It rained. We walked."_s;
    QTest::newRow("sentence") << two << 12 << QAccessible::SentenceBoundary << u"11..21 We walked."_s
                              << u"0..11 It rained. "_s << u"21..21 "_s;
    const QString lines = u"one\ntwo\nthree"_s;
    QTest::newRow("line with its feed") << lines << 5 << QAccessible::LineBoundary << u"4..8 two\n"_s << u"0..4 one\n"_s
                                        << u"8..13 three"_s;
    QTest::newRow("line at the end") << lines << 13 << QAccessible::LineBoundary << u"8..13 three"_s << u"4..8 two\n"_s
                                     << u"13..13 "_s;
    // Offsets follow the order of the stored characters, not their place on the screen: the first
    // word is 0..4 and the second 5..9.
    const QString hebrew = u"שלום עולם"_s;
    QTest::newRow("right-to-left words") << hebrew << 6 << QAccessible::WordBoundary << u"5..9 עולם"_s << u"4..5  "_s
                                         << u"9..9 "_s;
}

void TestAccessibility::textParts()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(spanned(text, textPartAt(text, offset, boundary)), at);
    QCOMPARE(spanned(text, textPartBefore(text, offset, boundary)), before);
    QCOMPARE(spanned(text, textPartAfter(text, offset, boundary)), after);
}

void TestAccessibility::partsCoverTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << u"walk in the park. Then tea"_s;
    // Characters of several units: an e with a combining accent, and two emoji held together by a
    // zero-width joiner.
    QTest::newRow("emoji and marks") << u"e\u0301t\u00e9 \U0001F469\u200D\U0001F467 ok"_s;
    // An empty line in the middle and a line feed at the very end, where a walk could stall or
    // lose a character.
    QTest::newRow("lines") << u"one\n\ntwo\n"_s;
}

// Walking a text part after part, as a screen reader reads it word by word
// or line by line, meets every character once and ends.
void TestAccessibility::partsCoverTheText()
{
    QFETCH(QString, text);
    for (QAccessible::TextBoundaryType boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                   QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        QString read;
        TextPart part = textPartAt(text, 0, boundary);
        // An empty part ends the walk. Each part before it holds at least one unit, so the step
        // limit is reached only by a walk that does not advance, which then fails the comparison
        // instead of hanging.
        for (int steps = 0; part.end > part.start && steps <= text.size(); ++steps) {
            read += text.mid(part.start, part.end - part.start);
            const TextPart next = textPartAfter(text, part.start, boundary);
            // No gap and no overlap. This holds for the last step too: the empty part after the
            // last one must lie at the end of the text, not at 0.
            QCOMPARE(next.start, part.end);
            part = next;
        }
        QCOMPARE(read, text);
        // And back from the end.
        const TextPart last = textPartAt(text, int(text.size()), boundary);
        QString back = text.mid(last.start, last.end - last.start);
        // The part at the end may be empty, as it is for characters; the walk back then starts
        // from the end of the text, otherwise from the start of the last part.
        part = textPartBefore(text, last.end > last.start ? last.start : int(text.size()), boundary);
        for (int steps = 0; part.end > part.start && steps <= text.size(); ++steps) {
            back.prepend(text.mid(part.start, part.end - part.start));
            part = textPartBefore(text, part.start, boundary);
        }
        QCOMPARE(back, text);
    }
}

void TestAccessibility::fieldsAnswerThemselves()
{
    // Must come before the first query for the field: the toolkit keeps the interface it made for
    // an object and returns the same one later.
    installFieldAccessibility();
    QLineEdit field(u"walk in the park"_s);
    field.setAccessibleName(u"Filter"_s);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(face && face->textInterface());
    QCOMPARE(face->role(), QAccessible::EditableText);
    QCOMPARE(face->text(QAccessible::Name), u"Filter"_s);
    QCOMPARE(face->text(QAccessible::Value), field.text());
    QAccessibleTextInterface *text = face->textInterface();
    QCOMPARE(text->characterCount(), 16);
    // An end of -1 stands for the end of the text.
    QCOMPARE(text->text(0, -1), field.text());
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(16, QAccessible::WordBoundary, &start, &end), u"park"_s);
    QCOMPARE(text->textBeforeOffset(16, QAccessible::CharBoundary, &start, &end), u"k"_s);
    // A single-line field is one line, whatever the offset.
    QCOMPARE(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), field.text());
    field.setSelection(5, 2);
    text->selection(0, &start, &end);
    // setSelection takes a start and a length, the interface answers a start and an exclusive end:
    // 5 and 2 become 5 and 7.
    QCOMPARE(std::make_pair(start, end), std::make_pair(5, 7));

    // A field that hides its text keeps the toolkit's interface, which
    // reads it masked; one hidden afterwards reads masked here.
    QLineEdit secret(u"fern-hawk"_s);
    // Set before the first query, as the field's echo mode at that moment decides which interface
    // it gets.
    secret.setEchoMode(QLineEdit::Password);
    QAccessibleInterface *hidden = QAccessible::queryAccessibleInterface(&secret);
    QVERIFY(hidden && hidden->textInterface());
    QVERIFY(!hidden->textInterface()->text(0, -1).contains(u"fern"_s));
    // Hidden only after its interface was made: face and text are still the objects from above and
    // have to mask the text themselves.
    field.setEchoMode(QLineEdit::Password);
    QVERIFY(!text->text(0, -1).contains(u"walk"_s));
    QVERIFY(!face->text(QAccessible::Value).contains(u"walk"_s));
    QVERIFY(face->state().passwordEdit);
}

// The cells a walk of the window meets are those in view, of the rows the
// filter shows; the table's rows and columns still reach every shown row.
void TestAccessibility::tableChildrenAreTheCellsInView()
{
    auto *model = new QStandardItemModel(600, 3);
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column)
            model->setItem(row, column, new QStandardItem(u"r%1 c%2"_s.arg(row).arg(column)));
        model->setData(model->index(row, 0), row, RecordRole);
    }
    EntriesTable table(model);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&table);
    QVERIFY(face && face->tableInterface());
    QCOMPARE(face->childCount(), 0); // not shown
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    auto checkChildren = [&] {
        // The children are the header's three cells and three for each row in view: 36 children
        // mean 36 / 3 - 1 = 11 rows.
        const int inView = face->childCount() / 3 - 1;
        // Wide bounds, as the row height depends on the font, yet far below the 600 rows of the
        // model. A check that fails in here leaves only the lambda; the test is marked as failed
        // but runs on.
        QVERIFY2(inView > 3 && inView < 40, qPrintable(QString::number(inView)));
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface *child = face->child(i);
            QVERIFY(child);
            QCOMPARE(face->indexOfChild(child), i);
        }
        // The first cell below the header is the top row's.
        const int top = table.rowAt(0);
        QCOMPARE(face->child(3)->text(QAccessible::Name), table.model()->index(top, 0).data().toString());
    };
    checkChildren();

    // Every third row left: the rows are the shown ones, in order.
    for (int row = 0; row < 600; ++row)
        table.setRowHidden(row, row % 3 != 0);
    // Announced once after all rows are hidden or shown, and before the accessible rows are read.
    table.rowsShownChanged();
    QAccessibleTableInterface *rows = face->tableInterface();
    QCOMPARE(rows->rowCount(), 200);
    // Rows count only the shown ones: the last, 199, is the model's row 199 * 3 = 597.
    QCOMPARE(rows->cellAt(199, 2)->text(QAccessible::Name), u"r597 c2"_s);
    QCOMPARE(rows->cellAt(199, 2)->tableCellInterface()->rowIndex(), 199);
    // Row 300 is a multiple of 3 and so still shown, as number 300 / 3 = 100. Children 0 to 2 are
    // the header, 3 to 5 the top row, and 6 starts the next shown row, 303.
    table.scrollTo(table.model()->index(300, 0), QAbstractItemView::PositionAtTop);
    checkChildren();
    QCOMPARE(face->child(3)->text(QAccessible::Name), u"r300 c0"_s);
    QCOMPARE(face->child(6)->text(QAccessible::Name), u"r303 c0"_s);
    QCOMPARE(face->child(3)->tableCellInterface()->rowIndex(), 100);

    table.hide();
    QCOMPARE(face->childCount(), 0);
}

// A report's headings and tables are its children in the order of the text,
// its links among them; a table's cell knows its column's and its row's
// header cells; a new content has new parts.
void TestAccessibility::reportsHaveHeadingsAndTables()
{
    ReadingView view;
    view.setHtml(u"<h2>Weekdays</h2><p>Averages <a href=\"text:1\">Read the whole text</a></p>"
                 "<table><tr><th></th><th>Well-being</th><th>Energy</th></tr>"
                 "<tr><th>Monday</th><td>52 %</td><td>61 %</td></tr>"
                 "<tr><th>Tuesday</th><td>48 %</td><td>70 %</td></tr></table><h3>Notes</h3>"_s);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(face);
    QStringList children;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        QCOMPARE(face->indexOfChild(child), i);
        // Role and name in one string, so that a single list comparison checks kind, text and
        // order.
        children << u"%1 %2"_s.arg(int(child->role())).arg(child->text(QAccessible::Name));
    }
    // Plain paragraph text is no child, only the link in it. The table has no name, so its entry
    // ends with the blank; it is child 2, which is used below.
    QCOMPARE(children,
             (QStringList{u"%1 Weekdays"_s.arg(int(QAccessible::Heading)),
                          u"%1 Read the whole text"_s.arg(int(QAccessible::Link)),
                          u"%1 "_s.arg(int(QAccessible::Table)), u"%1 Notes"_s.arg(int(QAccessible::Heading))}));
    QAccessibleTableInterface *table = face->child(2)->tableInterface();
    QVERIFY(table);
    // The header row counts as row 0, so cell (2, 1) is Tuesday's Well-being, 48 %.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnDescription(2), u"Energy"_s);
    QAccessibleTableCellInterface *cell = table->cellAt(2, 1)->tableCellInterface();
    QVERIFY(cell);
    QCOMPARE(table->cellAt(2, 1)->text(QAccessible::Name), u"48 %"_s);
    QCOMPARE(cell->columnHeaderCells().value(0)->text(QAccessible::Name), u"Well-being"_s);
    QCOMPARE(cell->rowHeaderCells().value(0)->text(QAccessible::Name), u"Tuesday"_s);
    QCOMPARE(table->cellAt(0, 1)->role(), QAccessible::ColumnHeader);
    QCOMPARE(table->cellAt(1, 0)->role(), QAccessible::RowHeader);

    // The same interface must follow the new content: a paragraph without a link leaves it no
    // children, and the parts of the old report are gone.
    view.setHtml(u"<p>Nothing here.</p>"_s);
    QCOMPARE(face->childCount(), 0);
}

void TestAccessibility::linksReachedByTab_data()
{
    // The least number of characters in front of the link.
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("inTable");
    QTest::newRow("a short report") << 20 << false;
    QTest::newRow("after half a million characters") << 500000 << false;
    // As a day report shows a note it cut: in a cell of the moods table.
    QTest::newRow("in a table's cell, after 100,000 characters") << 100000 << true;
}

// Tab in a report goes to its next link, from anywhere in it, however far
// down the link lies; the link is then the report's focus.
void TestAccessibility::linksReachedByTab()
{
    QFETCH(int, before);
    QFETCH(bool, inTable);
    ReadingView view;
    view.resize(400, 300);
    // The sentence has 21 characters, and the + 1 makes up for the rounding down: 20 gives one
    // copy, 500000 gives 23810 copies, or 500010 characters.
    const QString text = u"A walk by the river. "_s.repeated(before / 21 + 1);
    const QString link = u"<a href=\"whole:1\">Read the whole text</a>"_s;
    view.setHtml(inTable ? u"<h3>Moods</h3><table><tr><td>08:00</td><td>Calm</td></tr>"
                           "<tr><td></td><td colspan=\"3\">%1 %2</td></tr></table>"_s.arg(text, link)
                         : u"<p>%1</p><p>Notes %2</p>"_s.arg(text, link));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    // Focus arrives through the event loop, so it is waited for; a key sent earlier might not find
    // the view focused.
    QTRY_VERIFY(view.hasFocus());
    QTest::keyClick(&view, Qt::Key_Tab);
    // Links count from 0, and this report has just one, so a single Tab must reach it.
    QCOMPARE(view.focusedLink(), 0);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
    QCOMPARE(face->focusChild()->role(), QAccessible::Link);
}

// The .moc file is included after this because the Q_OBJECT class is declared in a .cpp file, not
// in a header.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
