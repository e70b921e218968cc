// Every text the viewer shows can be read, in the desktop's light palette and
// in a dark one: the contrast of each line of text against what it is drawn
// on, measured from the pixels of the rendered pages, is at least 4.5:1.

#include "app/dialogs/textreader.h"
#include "app/window/mainwindow.h"
#include "support/exports.h"
#include "support/pages.h"
#include "support/warnings.h"
#include "timeline/timelinewidget.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The definition of the web's accessibility guidelines, written out here so
// that the test does not lean on the program's own.
double luminance(QRgb pixel)
{
    // Undoes the sRGB curve, since luminance adds up in linear light. Channel 10 gives 0.039,
    // below the threshold, and is divided to 0.003; channel 119 gives 0.467 and comes out near
    // 0.184.
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black yields 0 and white 1.
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// Symmetric in its arguments: the lighter colour goes on top. Equal colours give 1, black on white
// 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor above zero.
double contrast(QRgb a, QRgb b)
{
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The result of measuring one rectangle. The starting contrast of 1 stands for no difference at
// all, so an area without pixels or without ink fails the 4.5 limit instead of passing.
struct Measured {
    QRgb background = 0;
    double contrast = 1;
};

// In a rectangle holding one line of text: the colour most pixels have is
// what the text is drawn on; the pixel that differs most from it is the
// text's own colour at the core of its strokes. The area is in
// device-independent pixels, the grabbed image at the ratio the test runs at.
Measured measure(const QImage &image, const QRect &area)
{
    const qreal ratio = image.devicePixelRatio();
    // Grows outwards to whole device pixels so that no stroke is cut off. At a ratio of 1.5, x = 3
    // and width 5 span 4.5 to 12 and become the pixels 4 to 11.
    const QRect device =
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio).toAlignedRect();
    // Keeps the loops inside the image. If nothing overlaps, the rectangle is empty and both loops
    // are skipped.
    const QRect inside = device & image.rect();
    // Counts with the alpha byte forced to opaque, so that a colour is one key however the image
    // stores its alpha.
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    Measured result;
    int most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        // On a tie the entry the hash yields first wins, and that order is unspecified; the
        // measured areas should therefore have a clear majority colour.
        if (it.value() > most) {
            most = it.value();
            result.background = it.key();
        }
    }
    // A second pass, because the background is not known until all counts have been compared.
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        result.contrast = std::max(result.contrast, contrast(it.key(), result.background));
    return result;
}

// Sets the three colour groups alike except for the dimmer disabled text. That grey, 0x77, reaches
// about 3.1:1 on the window colour 0x2d, so a page that showed its text in the disabled colour
// would fail the 4.5 limit.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x2d, 0x2d, 0x2d), text(0xe8, 0xe8, 0xe8), base(0x1e, 0x1e, 0x1e);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? QColor(0x77, 0x77, 0x77) : text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
        dark.setColor(group, QPalette::Text, group == QPalette::Disabled ? QColor(0x77, 0x77, 0x77) : text);
        dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::Link, QColor(0x78, 0xae, 0xed));
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99));
    }
    return dark;
}

// Builds an encrypted export for February 2026 with something for each page the tests visit:
// moods, triggers, activities, a routine and a text for the "about me" page. The values come from
// the day number, so each run renders the same content.
QByteArray sampleExport(const QString &password)
{
    QJsonArray moods;
    QJsonArray triggers;
    QJsonArray activities;
    // The remainders spread the values over the days: emotion runs through 0 to 4, the pain scale
    // through 0 to 9 and the trigger intensity, one higher, through 1 to 10.
    for (int day = 1; day <= 28; ++day) {
        // Pads the day to two digits, so day 5 gives 2026-02-05, a valid ISO date.
        const QString date = QStringLiteral("2026-02-%1").arg(day, 2, 10, QLatin1Char('0'));
        moods.append(QJsonObject{
            {u"stamp"_s, date + QStringLiteral("T09:00:00")},
            {u"emotion"_s, day % 5},
            {u"energy"_s, 20 + day * 2},
            {u"stress"_s, 70 - day},
            {u"scales"_s, QJsonArray{QJsonObject{{u"name"_s, u"Pain"_s}, {u"type"_s, 2}, {u"value"_s, day % 10}}}},
            {u"notes"_s, u"Walked by the river, slept well afterwards."_s}});
        // The evening entry leaves out scales and notes, so each day has one full entry and one
        // with fewer fields.
        moods.append(QJsonObject{{u"stamp"_s, date + QStringLiteral("T19:00:00")},
                                 {u"emotion"_s, (day + 2) % 5},
                                 {u"energy"_s, 50},
                                 {u"stress"_s, 40}});
        triggers.append(QJsonObject{
            {u"stamp"_s, date + QStringLiteral("T12:00:00")},
            {u"items"_s, QJsonArray{QJsonObject{{u"name"_s, u"Noise"_s}, {u"intensity"_s, 1 + day % 10}}}}});
        activities.append(
            QJsonObject{{u"day"_s, date}, {u"time"_s, u"10:00"_s}, {u"name"_s, u"Work"_s}, {u"cost"_s, day % 7}});
    }
    const QJsonObject content{{u"name"_s, u"Alex"_s},
                              {u"from"_s, u"2026-02-01"_s},
                              {u"to"_s, u"2026-02-28"_s},
                              {u"moods"_s, moods},
                              {u"triggers"_s, triggers},
                              {u"activities"_s, activities},
                              {u"routines"_s, QJsonArray{QJsonObject{{u"name"_s, u"Morning"_s},
                                                                     {u"steps"_s, QJsonArray{u"a"_s, u"b"_s}},
                                                                     {u"done"_s, QJsonObject{{u"2026-02-28"_s, 1}}}}}},
                              {u"aboutMe"_s, QJsonArray{QJsonObject{{u"heading"_s, u"What helps"_s},
                                                                    {u"text"_s, u"Quiet mornings and a walk."_s}}}}};
    ExportOptions options;
    // The tests build an export for nearly every data row; the lowest iteration count keeps that
    // affordable.
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    return writeExport(QJsonDocument(content).toJson(), password, options);
}

} // namespace

// Renders real windows, grabs them as images and judges the pixels. Palette and font are
// application-wide, so each test sets them before it creates its window, and cleanup() resets them
// afterwards.
class TestReadability : public QObject
{
    Q_OBJECT

private slots:
    // Called before each data row, so the toolkit warnings are watched for every one of them.
    void init() { failOnToolkitWarnings(); }
    void initTestCase();
    void pages_data();
    void pages();
    void chartLabelsWhole_data();
    void chartLabelsWhole();
    void currentCellStandsOut_data();
    void currentCellStandsOut();
    void cleanup();

private:
    // The style's own palette, taken before any test switches to the dark one; it serves both as
    // the light case and as the state to return to.
    QPalette light;
};

void TestReadability::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    light = QApplication::style()->standardPalette();
}

// Runs after each row, a failed one included, so a dark palette or large font can't leak into the
// next.
void TestReadability::cleanup()
{
    QApplication::setPalette(light);
    QApplication::setFont(QFont());
}

void TestReadability::chartLabelsWhole_data()
{
    QTest::addColumn<qreal>("points");
    // Zero stands for leaving the font alone; the test sets a size for positive values.
    QTest::newRow("the default font") << qreal(0);
    QTest::newRow("a 16 pt desktop font") << qreal(16);
    QTest::newRow("a 24 pt desktop font") << qreal(24);
}

// The chart's labels whole at any desktop font: the top percent label reads
// "100 %" (not "00 %" in a box made for the default font), every percent
// label lies in the margin left of the chart.
void TestReadability::chartLabelsWhole()
{
    QFETCH(qreal, points);
    if (points > 0) {
        QFont large = QApplication::font();
        large.setPointSizeF(points);
        // Set before the window exists, so its widgets are laid out with the large font from the
        // start.
        QApplication::setFont(large);
    }
    MainWindow window;
    window.resize(1100, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString password = QStringLiteral("readable");
    QCOMPARE(window.openContent(sampleExport(password), password), LoadResult::Ok);
    window.findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(1);
    auto *chart = window.findChild<TimelineWidget *>(QStringLiteral("timeline"));
    // Switching tabs may take effect with a delay, so this waits; the events processed next let
    // pending layout and painting finish before the grab.
    QTRY_VERIFY(chart->isVisible());
    QCoreApplication::processEvents();

    QWidget *viewport = chart->parentWidget();
    const QImage image = viewport->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The chart rectangle is in the chart's own coordinates and the image shows its parent, so it
    // is moved by the chart's position there.
    const QRect plot = chart->chartRect().translated(chart->mapTo(viewport, QPoint()));
    const QColor base = chart->palette().color(QPalette::Base);
    QFont labels = chart->font();
    // Label width is judged at 0.85 of the chart's font size, 13.6 pt for a 16 pt font. The
    // expected widths hold as long as the chart draws its labels at this scale.
    labels.setPointSizeF(labels.pointSizeF() * 0.85);
    const QFontMetrics metrics(labels);
    // The ink of each percent label, left of the chart, around its grid line.
    for (int percent : {100, 75, 50, 25, 0}) {
        // The grid line's height by linear steps from the bottom edge to one pixel above the top.
        // With top 10 and bottom 210, 0 % lies at 210, 50 % at 210 - 201 * 50 / 100 = 110 and 100
        // % at 9.
        const int y = plot.bottom() - (plot.bottom() - (plot.top() - 1)) * percent / 100;
        QRect ink;
        // Searches one text height above and below the line, in device pixels. For the topmost
        // label this strip can reach above the image, hence the range check inside.
        for (int py = int((y - metrics.height()) * ratio); py < int((y + metrics.height()) * ratio); ++py) {
            for (int px = 0; px < int(plot.left() * ratio); ++px) {
                if (py < 0 || py >= image.height())
                    continue;
                const QColor seen = image.pixelColor(px, py);
                // Lightness runs from 0 to 255; a gap above 60 counts as ink, which leaves out
                // faint smoothing at the edges. The union grows into the box around all the ink
                // found.
                if (std::abs(seen.lightness() - base.lightness()) > 60)
                    ink |= QRect(px, py, 1, 1);
            }
        }
        const QString label = QStringLiteral("%1 %").arg(percent);
        const qreal expected = metrics.horizontalAdvance(label) * ratio;
        // The ink is narrower than the advance width, which includes the space around the glyphs;
        // 15 % allows for that. An expected width of 40 px needs 34 px of ink, while a label that
        // lost its first digit falls short.
        QVERIFY2(ink.width() >= 0.85 * expected,
                 qPrintable(QStringLiteral("\"%1\": ink %2 px wide of %3").arg(label).arg(ink.width()).arg(expected)));
        QVERIFY2(ink.right() < plot.left() * ratio, qPrintable(label));
    }
}

void TestReadability::currentCellStandsOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("row");
    for (bool dark : {false, true}) {
        for (int row : {1, 2}) // on a plain row and on an alternate one
            QTest::addRow("%s palette, row %d", dark ? "dark" : "light", row) << dark << row;
    }
}

// The cell the keyboard is on in a table is marked at 3:1 at least against
// its row, on plain and alternate rows alike.
void TestReadability::currentCellStandsOut()
{
    QFETCH(bool, dark);
    QFETCH(int, row);
    QApplication::setPalette(dark ? darkPalette() : light);
    MainWindow window;
    window.resize(1100, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.openContent(sampleExport(u"pw"_s), u"pw"_s), LoadResult::Ok);
    QVERIFY(pagesPrepared(window));
    window.findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(window.findChild<QWidget *>(u"entriesPage"_s));
    // The cast yields null if the first tab holds something other than a table, which the next
    // check reports instead of crashing.
    auto *table = qobject_cast<QTableView *>(window.findChild<QTabWidget *>(u"entriesTabs"_s)->widget(0));
    QVERIFY(table);
    window.activateWindow();
    // A widget in an inactive window doesn't have the keyboard focus, so the window must be active
    // before the focus is set and checked.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    table->setFocus(Qt::TabFocusReason);
    // Column 1 is chosen so that there is a cell to its right, from which the row's own colour is
    // read.
    table->setCurrentIndex(table->model()->index(row, 1));
    QTRY_VERIFY(table->hasFocus());
    const QImage image = table->viewport()->grab().toImage();
    // visualRect() is relative to the viewport, the same widget that was grabbed, so no mapping is
    // needed beyond the pixel ratio.
    const QRect cell = table->visualRect(table->currentIndex());
    const qreal ratio = image.devicePixelRatio();
    // The frame's middle on the cell's left edge, against the row beside
    // it: the middle of the next cell's right part, which holds no text.
    const QRgb frame = image.pixel(QPoint(int((cell.left() + 1) * ratio), int(cell.center().y() * ratio)));
    const QRect beside = table->visualRect(table->model()->index(row, 2));
    // A strip four pixels wide, kept off the cell's borders: with a right edge of 299 it covers
    // 293 to 296, and two pixels are left free above and below. The background of the result is
    // used, not its contrast.
    const Measured rowColour = measure(image, QRect(beside.right() - 6, beside.top() + 2, 4, beside.height() - 4));
    // The limit is 3:1 and not 4.5:1 because the frame is a graphic mark, for which the guidelines
    // ask less than for text.
    QVERIFY2(contrast(frame, rowColour.background) >= 3.0,
             qPrintable(u"%1 on %2: %3:1"_s.arg(QColor(frame).name(), QColor(rowColour.background).name())
                            .arg(contrast(frame, rowColour.background), 0, 'f', 2)));
}

// Seven pages in two palettes make 14 rows, each with a window of its own.
void TestReadability::pages_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("page");
    for (bool dark : {false, true}) {
        for (const char *page : {"welcome", "overview", "patterns", "about me", "day", "reader", "series"})
            QTest::addRow("%s, %s palette", page, dark ? "dark" : "light") << dark << QString::fromLatin1(page);
    }
}

// Takes one of three ways: the welcome page is measured label by label before any export is
// opened, the series by their check boxes, and the remaining pages line by line through the text
// browser's document layout.
void TestReadability::pages()
{
    QFETCH(bool, dark);
    QFETCH(QString, page);
    QApplication::setPalette(dark ? darkPalette() : light);
    MainWindow window;
    window.resize(1100, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (page == QLatin1String("welcome")) {
        QWidget *welcome = window.findChild<QStackedWidget *>(QStringLiteral("stack"))->widget(0);
        const QImage image = welcome->grab().toImage();
        int labels = 0;
        for (const QLabel *label : welcome->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            // The label's place within the welcome page, since the image shows the whole page and
            // not the single label.
            const QRect area(label->mapTo(welcome, QPoint()), label->size());
            const Measured seen = measure(image, area);
            QVERIFY2(
                seen.contrast >= 4.5,
                qPrintable(QStringLiteral("\"%1\": %2:1").arg(label->text().left(40)).arg(seen.contrast, 0, 'f', 2)));
            ++labels;
        }
        // Guards the loop above: with no labels found it would pass without measuring anything.
        QCOMPARE(labels, 4); // the title, the introduction, the drag hint, the disclaimer
        return;
    }

    const QString password = QStringLiteral("readable");
    QCOMPARE(window.openContent(sampleExport(password), password), LoadResult::Ok);
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabs"));
    if (page == QLatin1String("series")) {
        // The series' check boxes: each label, right of its colour swatch.
        tabs->setCurrentIndex(1);
        QWidget *timelinePage = window.findChild<QWidget *>(QStringLiteral("timelinePage"));
        QTRY_VERIFY(timelinePage->isVisible());
        QCoreApplication::processEvents();
        const QImage image = timelinePage->grab().toImage();
        const QList<QCheckBox *> boxes = timelinePage->findChildren<QCheckBox *>();
        // As with the labels, a fixed count keeps an empty list from passing.
        QCOMPARE(boxes.size(), 5);
        for (const QCheckBox *box : boxes) {
            const int textWidth = box->fontMetrics().horizontalAdvance(box->text());
            // Takes the right end of the box, where the text ends, so that indicator and swatch
            // don't count as ink. In a box 120 wide, a text of 50 gives the columns 69 to 119.
            const QRect label(box->mapTo(timelinePage, QPoint(box->width() - textWidth - 1, 0)),
                              QSize(textWidth + 1, box->height()));
            const Measured seen = measure(image, label);
            QVERIFY2(seen.contrast >= 4.5,
                     qPrintable(QStringLiteral("\"%1\": %2:1").arg(box->text()).arg(seen.contrast, 0, 'f', 2)));
            QVERIFY2(!box->icon().isNull(), qPrintable(box->text()));
        }
        return;
    }
    QTextBrowser *browser = nullptr;
    if (page == QLatin1String("reader")) {
        // The window is the reader's parent and deletes it. The repeated line gives the reader
        // enough text to measure.
        auto *reader =
            new TextReader(QStringLiteral("Notes"),
                           QStringLiteral("Walked by the river, slept well afterwards.\n").repeated(20), &window);
        reader->show();
        QVERIFY(QTest::qWaitForWindowExposed(reader));
        browser = reader->findChild<QTextBrowser *>(QStringLiteral("wholeText"));
    } else {
        // Maps the page name in the data row to the tab's index and the browser's object name; a
        // new row in pages_data() that is not handled above needs an entry here.
        const QHash<QString, std::pair<int, QString>> where{{u"overview"_s, {0, u"overviewBrowser"_s}},
                                                            {u"patterns"_s, {2, u"patternsBrowser"_s}},
                                                            {u"about me"_s, {4, u"aboutMeBrowser"_s}},
                                                            {u"day"_s, {1, u"dayBrowser"_s}}};
        tabs->setCurrentIndex(where.value(page).first);
        browser = window.findChild<QTextBrowser *>(where.value(page).second);
    }
    QVERIFY(browser);
    QTRY_VERIFY(browser->isVisible());
    QCoreApplication::processEvents();

    QWidget *viewport = browser->viewport();
    const QImage image = viewport->grab().toImage();
    // Each browser is measured as it opens, at the top, so document and viewport coordinates
    // coincide.
    const QPoint scrolled(0, 0);
    QTextDocument *document = browser->document();
    int lines = 0;
    bool noticeStandsOut = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A blank block has no ink; its contrast would stay at 1 and fail the test.
        if (block.text().trimmed().isEmpty())
            continue;
        // Block positions are in document coordinates, while each line's rectangle is relative to
        // its block; the translation adds the two. A block at (4, 100) with a line at (0, 18) puts
        // the text at (4, 118).
        const QRectF bounds = document->documentLayout()->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            // The natural rectangle spans just the text, not the full line width, which keeps
            // empty paper beside a short line out of the measurement.
            const QRectF line = layout->lineAt(i).naturalTextRect().translated(bounds.topLeft());
            const QRect area = line.toAlignedRect().translated(-scrolled) & viewport->rect();
            // After clipping, a line cut off at the edge is lower than its own height and is
            // skipped, as its strokes may be missing.
            if (area.height() < line.height() || area.width() < 4)
                continue; // below the visible part
            const Measured seen = measure(image, area);
            QVERIFY2(
                seen.contrast >= 4.5,
                qPrintable(QStringLiteral("\"%1\": %2:1").arg(block.text().left(50)).arg(seen.contrast, 0, 'f', 2)));
            // Compares the colour behind the notice with the browser's base colour; a difference
            // means that the notice has a background of its own. Both values carry full alpha, so
            // they can be compared directly.
            if (block.text().startsWith(QStringLiteral("These are entries")))
                noticeStandsOut = seen.background != (browser->palette().color(QPalette::Base).rgb() | 0xff000000);
            ++lines;
        }
    }
    // Lines outside the view are skipped, so without this minimum a page that rendered empty would
    // pass.
    QVERIFY2(lines >= 2, qPrintable(QStringLiteral("%1 lines measured").arg(lines)));
    if (page == QLatin1String("overview") || page == QLatin1String("patterns"))
        QVERIFY2(noticeStandsOut, "the notice stands out as a box");
}

// Starts a full QApplication, which the widgets, palettes and fonts need.
QTEST_MAIN(TestReadability)
#include "test_readability.moc"
