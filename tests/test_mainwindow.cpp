// The main window's frame: menus, welcome page, status text, title, About box
// and which drags it accepts.

#include "app/dialogs/shortcutswindow.h"
#include "app/pages/readingview.h"
#include "app/pages/wheelzoom.h"
#include "app/window/mainwindow.h"
#include "data/stamps.h"
#include "support/actions.h"
#include "support/modalwatcher.h"
#include "support/pages.h"
#include "support/records.h"
#include "support/warnings.h"
#include "timeline/timelinewidget.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QUrl>
#include <QWheelEvent>

#include <tuple>

using namespace Qt::StringLiterals;

// Builds the viewer's real widgets, feeds them events and reads back what a user or a screen
// reader would get: texts, keys, selection, dialogs. QtTest calls the private slots in their order
// of declaration, with a shared set-up once at the start and another before each test function. A
// test makes its own window or widget, so no widget state passes from one to the next. What they
// do share is the application: its default locale and its installed translators, so a test that
// changes these has to leave them as it found them. Events are mostly sent directly and handled
// before the call returns; only deferred work and exposed windows are waited for.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and before each row of a data-driven one, so the check on
    // warnings is in force for every one of them.
    void init() { failOnToolkitWarnings(); }
    // Runs once, before the first test. The fixed locale keeps dates and numbers from following
    // the machine's settings; a test that sets another locale must put this one back.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void menus();
    void keysOfTheScheme();
    // QtTest pairs the functions by name: the one ending in _data fills a table, then the one
    // without the suffix runs once for each row.
    void wheelSteps_data();
    void wheelSteps();
    void pinchSteps();
    void welcomePage();
    void statusAndTitle();
    void browsers();
    void reportsReadAsDocuments();
    void aboutBox();
    void dragAcceptance_data();
    void dragAcceptance();
    void dropOpensDeferred();
    void germanCatalogue_data();
    void germanCatalogue();
    void germanFrame();
    void germanChartForScreenReaders();
};

// Compares the texts exactly, with the ampersands of their mnemonics and in the language now
// installed. It looks only at the direct items of a top-level menu, not into submenus, and gives
// null when nothing matches.
static QAction *findAction(QMenuBar *bar, const QString &menuTitle, const QString &actionText)
{
    for (QAction *menuAction : bar->actions()) {
        // An entry of the bar without a menu is skipped here, since its null menu() would be
        // dereferenced just below.
        if (menuAction->text() != menuTitle || !menuAction->menu())
            continue;
        for (QAction *action : menuAction->menu()->actions()) {
            if (action->text() == actionText)
                return action;
        }
    }
    return nullptr;
}

// Fetches each action in two ways, through windowAction() by name and through findAction() by its
// visible text, and requires the same object. That ties the name, the menu and the text together.
void TestMainWindow::menus()
{
    MainWindow window;
    QMenuBar *bar = window.menuBar();
    QStringList menuTitles;
    for (QAction *a : bar->actions())
        menuTitles << a->text();
    QCOMPARE(menuTitles, (QStringList{u"&File"_s, u"&Edit"_s, u"&View"_s, u"&Help"_s}));

    QStringList fileItems;
    // A separator is written as a bar, so that the comparison covers the grouping of the items as
    // well as their order.
    for (QAction *a : bar->actions().at(0)->menu()->actions())
        fileItems << (a->isSeparator() ? QStringLiteral("|") : a->text());
    QCOMPARE(fileItems, (QStringList{u"&Open..."_s, u"&Close"_s, u"|"_s, u"&Quit"_s}));

    QAction *open = windowAction(window, u"openAction"_s);
    QAction *close = windowAction(window, u"closeAction"_s);
    QAction *quit = windowAction(window, u"quitAction"_s);
    QAction *about = windowAction(window, u"aboutAction"_s);
    // Checked before the comparisons because two failed lookups would compare as equal, null with
    // null, and because the actions are dereferenced further down.
    QVERIFY(open && close && quit && about);
    QCOMPARE(open, findAction(bar, u"&File"_s, u"&Open..."_s));
    QCOMPARE(close, findAction(bar, u"&File"_s, u"&Close"_s));
    QCOMPARE(quit, findAction(bar, u"&File"_s, u"&Quit"_s));
    QCOMPARE(about, findAction(bar, u"&Help"_s, u"&About Vindoro Viewer"_s));
    // The platform's bindings, and Ctrl+W and Ctrl+Q wherever the platform
    // binds other keys; from every window of the program.
    QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
    // Each tuple holds an action, the key it must have everywhere and the standard key whose
    // platform bindings it must have too. Where the platform binds nothing to the standard key,
    // the inner loop has no turns and only the promised key is checked.
    for (const auto &[action, promised, standard] :
         {std::tuple{close, QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence::Close},
          std::tuple{quit, QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence::Quit}}) {
        QVERIFY2(action->shortcuts().contains(promised), qPrintable(action->text()));
        for (const QKeySequence &binding : QKeySequence::keyBindings(standard))
            QVERIFY2(action->shortcuts().contains(binding), qPrintable(binding.toString()));
    }
    for (QAction *action : {open, close, quit})
        QCOMPARE(action->shortcutContext(), Qt::ApplicationShortcut);
    QAction *find = windowAction(window, u"findAction"_s);
    QAction *goTo = windowAction(window, u"goToDateAction"_s);
    QVERIFY(find && goTo);
    QCOMPARE(find, findAction(bar, u"&Edit"_s, u"&Find entries..."_s));
    QCOMPARE(goTo, findAction(bar, u"&View"_s, u"&Go to date..."_s));
    QCOMPARE(find->shortcut(), QKeySequence(QKeySequence::Find));
    QCOMPARE(goTo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // No file has been opened in this window, so the actions that need entries or a file are
    // disabled while Open is enabled.
    QVERIFY(!find->isEnabled() && !goTo->isEnabled());
    QCOMPARE(quit->menuRole(), QAction::QuitRole);
    QCOMPARE(about->menuRole(), QAction::AboutRole);
    QVERIFY(open->isEnabled());
    QVERIFY(!close->isEnabled());

    QAction *keys = windowAction(window, u"shortcutsAction"_s);
    QVERIFY(keys);
    QCOMPARE(keys, findAction(bar, u"&Help"_s, u"&Keyboard shortcuts"_s));
    QCOMPARE(keys->shortcut(), QKeySequence(QKeySequence::HelpContents));
    keys->trigger();
    keys->trigger(); // the one window again, not a second
    // findChildren() sees only objects below the main window, so the shortcuts window must have it
    // as an ancestor to be counted here.
    const QList<ShortcutsWindow *> shown = window.findChildren<ShortcutsWindow *>();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first()->isVisible());
    QCOMPARE(shown.first()->windowTitle(), QStringLiteral("Keyboard shortcuts"));
    const QTableWidget *table = shown.first()->table();
    QCOMPARE(table->rowCount(), 16);
    // The rows of one place together.
    QStringList places;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString where = table->item(row, ShortcutsWindow::WhereColumn)->text();
        // A place may repeat only directly after itself. The rows A, A, B pass; in A, B, A the
        // third fails, because the last place is B and A is already in the list. The test for an
        // empty list comes first since last() needs an element.
        QVERIFY2(places.isEmpty() || places.last() == where || !places.contains(where), qPrintable(where));
        places << where;
    }
    // F1, or the platform's key for help (Ctrl+? on a Mac).
    QCOMPARE(table->item(2, ShortcutsWindow::WhatColumn)->text(), u"This list of keys"_s);
    // value(0) gives an empty sequence instead of failing when the platform has no binding for
    // help.
    QVERIFY(table->item(2, ShortcutsWindow::KeysColumn)
                ->text()
                .contains(
                    QKeySequence::keyBindings(QKeySequence::HelpContents).value(0).toString(QKeySequence::NativeText)));
    // With this off, Tab leaves the table for the next widget instead of walking through its
    // cells, so the keyboard focus isn't held inside it.
    QCOMPARE(table->tabKeyNavigation(), false);
    // The first keys of File's actions: "Ctrl+O, Ctrl+W, Ctrl+Q" on every scheme.
    QStringList fileKeys;
    // shortcut() is the first of an action's shortcuts, and the table names just that one. An
    // action without a key is left out, so that the joined text has no empty place between commas.
    for (const QAction *action : {open, close, quit}) {
        if (!action->shortcut().isEmpty())
            fileKeys << action->shortcut().toString(QKeySequence::NativeText);
    }
    QVERIFY(fileKeys.first().startsWith(QStringLiteral("Ctrl+")));
    QCOMPARE(table->item(1, ShortcutsWindow::KeysColumn)->text(), fileKeys.join(QStringLiteral(", ")));
    QCOMPARE(table->item(7, ShortcutsWindow::WhatColumn)->text(),
             QStringLiteral("The previous day, the next day (its report shows below the chart)"));
}

void TestMainWindow::welcomePage()
{
    MainWindow window;
    auto *stack = window.findChild<QStackedWidget *>(u"stack"_s);
    QVERIFY(stack);
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->currentIndex(), 0);
    // The tabs exist from the start but hold no page while no file is open; the stack shows the
    // welcome page at index 0 instead.
    QCOMPARE(window.findChild<QTabWidget *>(u"tabs"_s)->count(), 0);
    // The first size, bounded by the test screen's 800 x 800, less the pixel
    // kept on each side at a fractional scale.
    const qreal ratio = window.devicePixelRatioF();
    // One pixel on each side makes two for each dimension. A ratio of 1.25 rounds to 1 and
    // differs, so 2 is kept; a ratio of 2.0 equals its rounded value, so nothing is.
    const int kept = qFuzzyCompare(ratio, qreal(qRound(ratio))) ? 0 : 2;
    // boundedTo() takes the smaller value for each dimension. With 800 x 800 available, 1180 x 800
    // becomes 800 x 800 at a whole ratio and 798 x 798 at a fractional one.
    QCOMPARE(window.size(),
             QSize(1180, 800).boundedTo(window.screen()->availableGeometry().size() - QSize(kept, kept)));
    QVERIFY(window.acceptDrops());

    QWidget *page = stack->widget(0);
    QStringList texts;
    QList<bool> enabled;
    const QPixmap *image = nullptr;
    // The page's labels are told apart by their pixmap: one with a picture is kept as the image,
    // the others add to two parallel lists, so an index means the same label in texts and in
    // enabled.
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->pixmap().isNull()) {
            texts << label->text();
            enabled << label->isEnabled();
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        } else {
            // pixmap() returns by value, so a pointer to its result would dangle after the
            // statement. The static copy outlives the loop body and can still be read through
            // image after it.
            static QPixmap copy;
            copy = label->pixmap();
            image = &copy;
        }
    }
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(96, 96));
    QCOMPARE(texts,
             (QStringList{
                 u"<h1>Vindoro Viewer</h1>"_s,
                 u"Opens files that someone created for you in the Vindoro app (Data for professionals). You "_s
                 u"need the password that the person gave you separately.\n\nYou can look at the data, but not "_s
                 u"change or save it."_s,
                 u"Or drag a .vindoro file into this window."_s,
                 u"These are entries the person made in Vindoro themselves. Vindoro Viewer only shows, "_s
                 u"summarizes and compares them. It is not a diagnosis, contains no assessment of the person "_s
                 u"and no treatment recommendations, and it is not a medical device."_s,
             }));
    // In the order of the texts above: heading and introduction are enabled, the drag hint and the
    // notice about the entries are disabled, which draws them in the muted colour of the palette.
    QCOMPARE(enabled, (QList<bool>{true, true, false, false}));

    auto buttons = page->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Open file..."));
    QVERIFY(buttons.at(0)->isDefault());
    QCOMPARE(buttons.at(0)->minimumWidth(), 200);
}

void TestMainWindow::statusAndTitle()
{
    MainWindow window;
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Read only. The data is kept in memory only and is removed when the file is closed."));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vindoro Viewer"));
    // Hovering a menu item sends its empty status tip; the notice stays.
    QStatusTipEvent tip{QString()};
    // QMainWindow by itself shows a status tip as the message of the status bar, so an empty tip
    // would clear the notice. The window has to keep that from happening.
    QCoreApplication::sendEvent(&window, &tip);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Read only. The data is kept in memory only and is removed when the file is closed."));
}

void TestMainWindow::browsers()
{
    MainWindow window;
    const std::pair<const char *, QString> reports[] = {{"overviewBrowser", u"Overview report"_s},
                                                        {"patternsBrowser", u"Patterns report"_s},
                                                        {"aboutMeBrowser", u"About me texts"_s},
                                                        {"dayBrowser", u"Day report"_s}};
    // Pairs the object name by which the code finds a browser with the name a screen reader speaks
    // for it. All four are there before any file is opened.
    for (const auto &[name, spokenName] : reports) {
        auto *browser = window.findChild<QTextBrowser *>(QLatin1String(name));
        QVERIFY2(browser, name);
        // With openLinks off the browser doesn't follow a link itself; it emits anchorClicked and
        // leaves the action to whoever is connected.
        QVERIFY(!browser->openLinks());
        // A caret to read by, links by keys and mouse, no selection by the mouse.
        QCOMPARE(browser->textInteractionFlags(),
                 Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard | Qt::TextSelectableByKeyboard);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(browser);
        // A read-only text view would otherwise be announced as a text field; the role makes a
        // screen reader treat the report as a document.
        QCOMPARE(face->role(), QAccessible::Document);
        QCOMPARE(face->text(QAccessible::Name), spokenName);
        QCOMPARE(browser->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(browser->document()->documentMargin(), 18.0);
        // Only the length of the style sheet is compared. An edit that changes it needs a new
        // number here, for all four browsers alike.
        QCOMPARE(browser->document()->defaultStyleSheet().size(), 574);
    }
}

// What a screen reader reads of a report: its text with the cells of a
// table apart and a row on a line of its own (not the document's own marks),
// a line as laid out, the links as links it can press; a caret to read by,
// which nothing selects.
// Under every platform's scheme (the tests run this under the Windows, macOS,
// KDE and GNOME schemes): Ctrl+W and Ctrl+Q besides the platform's own keys
// (menus), the pages switched with the platform's keys for the next and the
// previous tab, and Control+Tab on macOS, where Ctrl+Tab would be Command+Tab,
// the system's switcher; the shortcuts window names the keys as the platform
// does.
void TestMainWindow::keysOfTheScheme()
{
    MainWindow window;
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    QList<QKeySequence> pageKeys;
    // The page keys are looked for as QShortcut objects below the tab widget. keys() gives every
    // sequence of a shortcut, so it makes no difference whether they share one object or are
    // spread over several.
    for (const QShortcut *shortcut : tabs->findChildren<QShortcut *>())
        pageKeys << shortcut->keys();
    // The scheme comes from the environment of the test run; if the variable is unset or has
    // another value, the Ctrl keys are expected.
    const bool mac = qgetenv("VIEWER_KEY_SCHEME") == "mac";
    // On macOS Qt exchanges the two modifiers: Qt::CTRL stands for Command and Qt::META for the
    // Control key. Control+Tab is therefore written with META there.
    const QKeySequence next(mac ? Qt::META | Qt::Key_Tab : Qt::CTRL | Qt::Key_Tab);
    const QKeySequence previous(mac ? Qt::META | Qt::SHIFT | Qt::Key_Tab : Qt::CTRL | Qt::SHIFT | Qt::Key_Tab);
    const QKeySequence commandTab(Qt::CTRL | Qt::Key_Tab);
    // Shift+Tab is known to Qt as Key_Backtab, so the sequence for going back is spelled with that
    // key to match the platform's list.
    const QKeySequence commandTabBack(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    for (const QKeySequence &key : QList<QKeySequence>{next, previous}
                                       + QKeySequence::keyBindings(QKeySequence::NextChild)
                                       + QKeySequence::keyBindings(QKeySequence::PreviousChild)) {
        // On the mac scheme the platform's own list may hold Command+Tab and its reverse. Those
        // two are passed over, as the window must leave them to the system.
        if (!mac || (key != commandTab && key != commandTabBack))
            QVERIFY2(pageKeys.contains(key), qPrintable(key.toString()));
    }
    QCOMPARE(pageKeys.contains(commandTab), !mac);

    // Made without a parent, so the table's texts are read here without a main window's actions
    // being involved.
    ShortcutsWindow keys;
    const QTableWidget *table = keys.table();
    const QString named =
        next.toString(QKeySequence::NativeText) + u", "_s + previous.toString(QKeySequence::NativeText);
    QCOMPARE(table->item(4, ShortcutsWindow::KeysColumn)->text(), named);
    // Notes that a row about the wheel was met at all; without it the loop would pass just as well
    // on a table that never mentions the wheel.
    bool wheelNamed = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString keysText = table->item(row, ShortcutsWindow::KeysColumn)->text();
        if (keysText.contains(u"mouse wheel"_s)) {
            wheelNamed = true;
            QVERIFY2(keysText.contains(u"Ctrl with the mouse wheel"_s), qPrintable(keysText));
        }
    }
    QVERIFY(wheelNamed);
}

// Reads the view through Qt's accessibility interfaces, as a screen reader does, then sends keys
// to it. The width of 300 is there to make the long paragraph wrap, which the checks on lines
// depend on.
void TestMainWindow::reportsReadAsDocuments()
{
    ReadingView view;
    view.resize(300, 400);
    const QString paragraph = u"Ordinary words that run on "_s.repeated(8);
    view.setHtml(u"<h2>Heading</h2><p>%1</p><table><tr><th>Day</th><th>Mood</th></tr>"
                 "<tr><td>Monday</td><td>Calm <a href='whole:1'>Read the whole text</a></td></tr></table>"
                 "<p>End</p>"_s.arg(paragraph));
    view.show();
    // The line boundaries follow from the layout at the real width, so the view has to be on
    // screen before they are asked for.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    const QString whole = text->text(0, text->characterCount());
    // Cells are parted by a tab and rows by a line break. The link's words stand in the running
    // text like any others.
    QCOMPARE(whole, u"Heading\n%1\nDay\tMood\nMonday\tCalm Read the whole text\n\nEnd"_s.arg(paragraph));

    int start = -1;
    int end = -1;
    // The offset lies in the second cell, yet the answer starts at "Monday": a table row counts as
    // one line, and its closing line break belongs to it.
    QCOMPARE(text->textAtOffset(int(whole.indexOf(u"Calm"_s)), QAccessible::LineBoundary, &start, &end),
             u"Monday\tCalm Read the whole text\n"_s);
    // The wrapped paragraph: its first line only, and after it the next.
    const QString first =
        text->textAtOffset(int(whole.indexOf(u"Ordinary"_s)), QAccessible::LineBoundary, &start, &end);
    // The paragraph has 216 characters, 27 repeated eight times, so a first line must be shorter
    // than 108. A view that returned the whole paragraph as one line would fail.
    QVERIFY2(first.size() < paragraph.size() / 2 && first.startsWith(u"Ordinary"_s), qPrintable(first));
    // Asks from the start of the first line and then overwrites start and end with the bounds of
    // the second.
    const QString second = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
    QVERIFY2(!second.isEmpty() && !first.contains(second), qPrintable(second));
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), u"Heading\n"_s);

    // The heading, the table and the link in its cell, in the text's order.
    QCOMPARE(face->childCount(), 3);
    QCOMPARE(face->child(0)->role(), QAccessible::Heading);
    QCOMPARE(face->child(1)->role(), QAccessible::Table);
    QAccessibleInterface *link = face->child(2);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), u"Read the whole text"_s);
    // The spy has to exist before the press, since it records only signals emitted after it was
    // made.
    QSignalSpy opened(&view, &QTextBrowser::anchorClicked);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toUrl(), QUrl(u"whole:1"_s));

    // The caret moves by lines; Shift and Ctrl+A select nothing.
    view.setFocus();
    view.moveCursor(QTextCursor::Start);
    QTest::keyClick(&view, Qt::Key_Down);
    QVERIFY(text->cursorPosition() > 0);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    // With Shift this key normally selects up to the end. Here the caret still moves there, which
    // the later comparison with characterCount() shows, but no selection grows behind it.
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!view.textCursor().hasSelection());
    QCOMPARE(text->cursorPosition(), text->characterCount());
    QCOMPARE(text->selectionCount(), 0);
}

void TestMainWindow::aboutBox()
{
    MainWindow window;
    // Made before the action is triggered, so that it is in place when the modal box comes up.
    // Once trigger() returns, the box is already recorded in seen.
    ModalWatcher watcher;
    windowAction(window, u"aboutAction"_s)->trigger();
    QCOMPARE(watcher.seen.size(), 1);
    const ModalWatcher::Seen &box = watcher.seen.at(0);
    QCOMPARE(box.title, QStringLiteral("About Vindoro Viewer"));
    // The version is spelled out, so raising it in the program means changing this text as well.
    QCOMPARE(box.text, QStringLiteral("<h3>Vindoro Viewer 1.0.2</h3>"));
    QVERIFY(box.informative.startsWith(QStringLiteral(
        "Shows data that a person shared from the Vindoro app. The data can only be looked at: it can't be changed, "
        "saved or printed, and it is removed from memory when the file is closed. Nothing is sent over the "
        "internet.\n\nThese are entries the person made in Vindoro themselves.")));
    // Joins the end of the notice to the address that follows it; the address is compared only by
    // its first letters.
    QVERIFY(box.informative.contains(QStringLiteral("not a medical device.\n\nhttp")));
}

// One local file is accepted whatever its extension. Two files, an address on the web and a path
// given as mere text are refused.
void TestMainWindow::dragAcceptance_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    const QUrl file = QUrl::fromLocalFile(u"/tmp/export.vindoro"_s);
    QTest::newRow("one export") << QList<QUrl>{file} << QString() << true;
    // The extension plays no part in accepting the drag.
    QTest::newRow("one file of another extension")
        << QList<QUrl>{QUrl::fromLocalFile(u"/tmp/notes.txt"_s)} << QString() << true;
    QTest::newRow("two files") << QList<QUrl>{file, QUrl::fromLocalFile(u"/tmp/b.vindoro"_s)} << QString() << false;
    QTest::newRow("web address") << QList<QUrl>{QUrl(u"https://example.org/a.vindoro"_s)} << QString() << false;
    QTest::newRow("plain text") << QList<QUrl>{} << "/tmp/export.vindoro" << false;
}

void TestMainWindow::dragAcceptance()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    MainWindow window;
    QMimeData data;
    // A format is set only when its column has content, so that an empty column leaves the format
    // out of the data instead of adding an empty one.
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    // Drop events start out ignored, so an accepted one at the end means that the window itself
    // accepted it.
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    QCOMPARE(event.isAccepted(), accepted);
}

void TestMainWindow::dropOpensDeferred()
{
    MainWindow window;
    ModalWatcher watcher;
    QMimeData data;
    // The path doesn't exist, so the attempt to open it ends in a message, which gives the test
    // something to observe.
    data.setUrls({QUrl::fromLocalFile(u"/nonexistent/dropped.vindoro"_s)});
    // As a drag arrives: entering first, then the drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    QVERIFY(drop.isAccepted());
    // No event loop has run since the drop, so a box seen at this point could only come from the
    // handler itself. The check must stay ahead of the waiting one below.
    QVERIFY(watcher.seen.isEmpty()); // the drop handler itself opens nothing
    // Runs the event loop until the texts match or the time is up; this is where the deferred
    // opening gets its turn.
    QTRY_COMPARE(watcher.texts(), QStringList{u"The file could not be opened."_s});
    // Which file, and why.
    QCOMPARE(watcher.seen.at(0).informative,
             QDir::toNativeSeparators(u"/nonexistent/dropped.vindoro"_s) + u"\nThere is no such file."_s);
}

// One notch is an angle delta of 120. A positive delta zooms in and is reported as -1, a negative
// one zooms out as 1.
void TestMainWindow::wheelSteps_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("one notch in") << QList<int>{120} << QList<int>{-1};
    QTest::newRow("one notch out") << QList<int>{-120} << QList<int>{1};
    // The round brackets matter: QList<int>(15, 8) is fifteen elements of 8, in sum 120, whereas
    // braces would make a list of the two numbers 15 and 8.
    QTest::newRow("a notch in 15 deltas of 8") << QList<int>(15, 8) << QList<int>{-1};
    QTest::newRow("two notches in 30 deltas of 8") << QList<int>(30, 8) << QList<int>{-1, -1};
    // 60 and 59 add up to 119, one short of a notch.
    QTest::newRow("less than a notch") << QList<int>{60, 59} << QList<int>{};
    QTest::newRow("a turn back starts afresh") << QList<int>{60, -60, 60} << QList<int>{};
    // 240 is two notches in one event and calls back twice with -1, not once with -2.
    QTest::newRow("two notches at once") << QList<int>{240} << QList<int>{-1, -1};
    QTest::newRow("in, then out") << QList<int>{120, -120} << QList<int>{-1, 1};
    QTest::newRow("sideways only") << QList<int>{0, 0} << QList<int>{};
}

// Ctrl with the wheel: a step per notch, however the device divides it.
void TestMainWindow::wheelSteps()
{
    QFETCH(QList<int>, deltas);
    QFETCH(QList<int>, steps);
    QWidget chart;
    QList<int> seen;
    // The test sends its events to the plain widget and hears of steps only through this callback,
    // so WheelZoom has to pick them up from the widget it is given.
    new WheelZoom(&chart, [&seen](int step) { seen << step; });
    for (int delta : deltas) {
        // The pixel delta is a quarter of the angle delta, 30 for 120, so the expected steps come
        // out only if notches are counted from the angle delta.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(0, delta / 4), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::ScrollUpdate, false);
        QCoreApplication::sendEvent(&chart, &wheel);
        // Holds for events that complete no step as well: with Ctrl down, a part of a notch is
        // taken too and not passed on.
        QVERIFY(wheel.isAccepted());
    }
    QCOMPARE(seen, steps);
    // Without Ctrl the wheel scrolls, as ever.
    QWheelEvent plain(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&chart, &plain);
    QCOMPARE(seen, steps);
}

// A touchpad's pinch: a step per quarter of scale, fingers apart zooming in.
void TestMainWindow::pinchSteps()
{
    QWidget chart;
    QList<int> seen;
    new WheelZoom(&chart, [&seen](int step) { seen << step; });
    // Sends one gesture event of two fingers at a fixed point. For a zoom the value is the change
    // of scale since the last event, not the total; begin and end carry 0.
    auto send = [&chart](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent gesture(type, QPointingDevice::primaryPointingDevice(), 2, QPointF(10, 10), QPointF(10, 10),
                                    QPointF(10, 10), value, QPointF());
        QCoreApplication::sendEvent(&chart, &gesture);
    };
    send(Qt::BeginNativeGesture, 0);
    for (int i = 0; i < 30; ++i)
        send(Qt::ZoomNativeGesture, 0.02); // 0.6 in all
    // Steps fall at 0.25 and 0.5 of the summed scale; the remaining 0.1 gives none.
    QCOMPARE(seen, (QList<int>{-1, -1}));
    send(Qt::EndNativeGesture, 0);
    send(Qt::BeginNativeGesture, 0);
    // Gives one step out at -0.25. Had the 0.1 left from the first pinch been carried over, the
    // sum would be -0.2 and no step would follow, so a new pinch has to start from zero.
    send(Qt::ZoomNativeGesture, -0.3);
    QCOMPARE(seen, (QList<int>{-1, -1, 1}));
}

// The telling rows of the German catalogue, as compiled into the resources.
void TestMainWindow::germanCatalogue_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("german");
    QTest::newRow("open") << "MainWindow"
                          << "&Open..." << -1 << "&Öffnen …";
    QTest::newRow("chart's accessible name") << "TimelineWidget"
                                             << "Timeline chart" << -1 << "Verlaufsdiagramm";
    QTest::newRow("chart's accessible description")
        << "TimelineWidget"
        << "Per day: %1. Left and Right select a day." << -1 << "Pro Tag: %1. Links und Rechts wählen einen Tag.";
    QTest::newRow("protected page") << "CryptoLibrary"
                                    << "The file is opened on your device only. Nothing is uploaded." << -1
                                    << "Die Datei wird nur auf deinem Gerät geöffnet. Es wird nichts hochgeladen.";
    QTest::newRow("password") << "MainWindow"
                              << "Password for \"%1\":" << -1 << "Passwort für „%1“:";
    QTest::newRow("retry") << "MainWindow"
                           << "The password is not correct. Please try again.\nPassword for \"%1\":" << -1
                           << "Das Passwort stimmt nicht. Bitte versuche es noch einmal.\nPasswort für „%1“:";
    QTest::newRow("about me") << "ResultPages"
                              << "About me" << -1 << "Das bin ich";
    QTest::newRow("name") << "MainWindow"
                          << "Vindoro Viewer" << -1 << "Vindoro Viewer";
    QTest::newRow("period") << "MainWindow"
                            << "Vindoro Viewer – %1 to %2" << -1 << "Vindoro Viewer – %1 bis %2";
    QTest::newRow("filter") << "OpenFileDialog"
                            << "Vindoro data (*.vindoro);;All files (*)" << -1
                            << "Vindoro-Daten (*.vindoro);;Alle Dateien (*)";
    // This row and the next share one source text and differ only in n, which picks the singular
    // or plural form and replaces %n.
    QTest::newRow("one mood") << "TimelineWidget"
                              << "%n mood(s)" << 1 << "1 Stimmung";
    QTest::newRow("two moods") << "TimelineWidget"
                               << "%n mood(s)" << 2 << "2 Stimmungen";
}

void TestMainWindow::germanCatalogue()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, n);
    QFETCH(QString, german);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/viewer/translations/viewer_de.qm")));
    // A QTranslator takes itself out of the application when it is destroyed, so German ends with
    // this function, also when a comparison fails.
    QCoreApplication::installTranslator(&translator);
    // translate() takes plain pointers. The named byte arrays keep the bytes alive for the call,
    // and UTF-8 carries characters such as the dash in a source text.
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray sourceBytes = source.toUtf8();
    QCOMPARE(QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData(), nullptr, n), german);
}

void TestMainWindow::germanFrame()
{
    // Two catalogues are needed: the program's own for its texts, and Qt's for what the toolkit
    // words itself, such as the names of keys. Both are installed before the window is built, so
    // the texts set during its construction are already German.
    QTranslator program;
    QTranslator toolkit;
    QVERIFY(program.load(QStringLiteral(":/viewer/translations/viewer_de.qm")));
    QVERIFY(toolkit.load(QStringLiteral(":/viewer/translations/qtbase_de.qm")));
    QCoreApplication::installTranslator(&program);
    QCoreApplication::installTranslator(&toolkit);
    MainWindow window;
    QStringList menus;
    for (QAction *a : window.menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{u"&Datei"_s, u"&Bearbeiten"_s, u"&Ansicht"_s, u"&Hilfe"_s}));
    QVERIFY(findAction(window.menuBar(), u"&Datei"_s, u"&Öffnen …"_s));
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Nur lesen. Die Daten werden nur im Arbeitsspeicher gehalten und beim Schließen der Datei "
                            "entfernt."));
    ModalWatcher watcher;
    // As in the English test, the watcher is already there and the box is recorded by the time
    // trigger() returns.
    findAction(window.menuBar(), u"&Hilfe"_s, u"Ü&ber Vindoro Viewer"_s)->trigger();
    QCOMPARE(watcher.seen.at(0).title, QStringLiteral("Über Vindoro Viewer"));
    QVERIFY(watcher.seen.at(0).informative.contains(QStringLiteral("Dies sind Einträge")));

    findAction(window.menuBar(), u"&Hilfe"_s, u"&Tastenkürzel"_s)->trigger();
    const QTableWidget *keys = window.findChild<ShortcutsWindow *>()->table();
    // "Strg" comes from Qt's catalogue. The text is compared only up to the second key's modifier,
    // since the first key for closing can differ between platforms.
    QVERIFY(keys->item(1, ShortcutsWindow::KeysColumn)->text().startsWith(QStringLiteral("Strg+O, Strg+")));
    QCOMPARE(keys->item(1, ShortcutsWindow::WhatColumn)->text(), QStringLiteral("Öffnen, schließen, beenden"));
    // Return is named as the cells' tooltip names it.
    QCOMPARE(keys->item(0, ShortcutsWindow::KeysColumn)->text(), QStringLiteral("Eingabetaste"));
}

// A screen reader hears the chart's name, series and selected day in German,
// with the day in the German locale's words.
void TestMainWindow::germanChartForScreenReaders()
{
    QTranslator program;
    QVERIFY(program.load(QStringLiteral(":/viewer/translations/viewer_de.qm")));
    QCoreApplication::installTranslator(&program);
    // Translators don't affect the names of days and months; those come from the default locale,
    // so it has to be German too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ExportData data;
    data.from = QDate(2026, 3, 2);
    data.to = QDate(2026, 3, 8);
    data.loaded = true;
    // A single entry on 4 March 2026. Its figures 1, 40 and 20 appear below as 75 %, 40 % and 20
    // %.
    data.moods = {moodEntry(utcStamp(QDate(2026, 3, 4), QTime(9, 0)), 1, 40, 20)};
    // Comes after the entries are filled in and before the chart gets the data. The chart is
    // handed the address, and data is declared first, so it outlives the chart.
    data.summarize();
    TimelineWidget chart;
    chart.resize(600, 420);
    chart.setData(&data);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Selects the day before the entry, so that the Right key has to move the selection to 4
    // March. Were the key ignored, the value read below would name the third.
    chart.selectDay(QDate(2026, 3, 3));
    QTest::keyClick(&chart, Qt::Key_Right);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(face);
    const QString name = face->text(QAccessible::Name);
    const QString description = face->text(QAccessible::Description);
    const QString value = face->text(QAccessible::Value);
    // The three texts are read before this and compared after it. A failed comparison returns from
    // the function at once, so the translator and the locale are put back first and later tests
    // stay in English.
    QCoreApplication::removeTranslator(&program);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(name, QStringLiteral("Verlaufsdiagramm"));
    // Only the beginning is compared: the list of series that fills the placeholder %1 of the
    // description.
    QVERIFY2(description.startsWith(QLatin1String("Pro Tag: Wohlbefinden, Energie, Stress")), qPrintable(description));
    QCOMPARE(value,
             QStringLiteral("Mittwoch, 4. März 2026\nWohlbefinden: 75 %\nEnergie: 40 %\nStress: 20 %\n1 Stimmung"));
}

// Supplies main() with a QApplication, which widgets need. As the class with Q_OBJECT is declared
// in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
