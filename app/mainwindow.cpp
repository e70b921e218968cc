#include "app/mainwindow.h"

#include "analysis/analysis.h"
#include "app/config.h"
#include "app/entriesbuild.h"
#include "app/entriesfilter.h"
#include "app/filereading.h"
#include "app/firstpaint.h"
#include "app/openfiledialog.h"
#include "app/pagekeys.h"
#include "app/platform.h"
#include "app/readingview.h"
#include "app/reportview.h"
#include "app/secretfields.h"
#include "app/shortcutswindow.h"
#include "app/statustipblocker.h"
#include "app/textreader.h"
#include "app/timelinepage.h"
#include "app/welcomepage.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDeadlineTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMoveEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <functional>

namespace {

// Larger files are refused: before they are read when they say so, else
// as soon as one byte more arrives.
constexpr qint64 MAX_FILE_SIZE = 209715200;

const QString ICON_PATH = QStringLiteral(":/viewer/icon.png");

constexpr QSize FIRST_WINDOW_SIZE(1180, 800);

// The pages not shown first are filled in slices this long, between which
// the window answers; the first starts once the Overview is painted, or
// after this long at the latest.
constexpr int PREPARE_SLICE_MS = 12;
constexpr int FIRST_PAINT_WAIT_MS = 500;

QPixmap scaledIcon(int size)
{
    return QPixmap(ICON_PATH).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, MainWindow::tr("Open file"), text, QMessageBox::Ok);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setAcceptDrops(true);
    // Before the first password dialog can exist.
    keepSecretFieldsMasked();
    fitToScreen();

    // The program's own keys work from each of its windows (the keyboard
    // shortcuts, a whole text being read), not only from this one; a modal
    // dialog still keeps them to itself.
    auto everywhere = [](QAction *action, QList<QKeySequence> keys, const QKeySequence &promised = {}) {
        // The platform's bindings, and first the key the keys table promises
        // (Windows binds Ctrl+F4 first for closing, and nothing for quitting).
        if (!promised.isEmpty()) {
            keys.removeAll(promised);
            keys.prepend(promised);
        }
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
    };
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    QAction *openAction = fileMenu->addAction(tr("&Open..."));
    everywhere(openAction, QKeySequence::keyBindings(QKeySequence::Open));
    connect(openAction, &QAction::triggered, this, &MainWindow::chooseFile);
    closeAction = fileMenu->addAction(tr("&Close"));
    everywhere(closeAction, QKeySequence::keyBindings(QKeySequence::Close), QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(closeAction, &QAction::triggered, this, &MainWindow::closeFile);
    closeAction->setEnabled(false);
    fileMenu->addSeparator();
    QAction *quitAction = fileMenu->addAction(tr("&Quit"));
    everywhere(quitAction, QKeySequence::keyBindings(QKeySequence::Quit), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitAction->setMenuRole(QAction::QuitRole);
    connect(quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);

    // Finding and going to a date, from every result page: each brings the
    // page it works on.
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    findAction = editMenu->addAction(tr("&Find entries..."));
    findAction->setShortcut(QKeySequence::Find);
    findAction->setEnabled(false);
    connect(findAction, &QAction::triggered, this, &MainWindow::findEntries);
    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    goToDateAction = viewMenu->addAction(tr("&Go to date..."));
    goToDateAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    goToDateAction->setEnabled(false);
    connect(goToDateAction, &QAction::triggered, this, [this] {
        tabs->setCurrentWidget(timelinePage);
        timelinePage->goToDate();
    });

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction *keysAction = helpMenu->addAction(tr("&Keyboard shortcuts"));
    everywhere(keysAction, QKeySequence::keyBindings(QKeySequence::HelpContents));
    connect(keysAction, &QAction::triggered, this, &MainWindow::showShortcuts);
    QAction *aboutAction = helpMenu->addAction(tr("&About Vindoro Viewer"));
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("stack"));
    auto *welcome = new WelcomePage(scaledIcon(96));
    connect(welcome->openButton(), &QPushButton::clicked, this, &MainWindow::chooseFile);
    stack->addWidget(welcome);

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setDocumentMode(true);

    overviewBrowser = createReportView(QStringLiteral("overviewBrowser"), tr("Overview report"));
    patternsBrowser = createReportView(QStringLiteral("patternsBrowser"), tr("Patterns report"));
    aboutMeBrowser = createReportView(QStringLiteral("aboutMeBrowser"), tr("About me texts"));

    timelinePage = new TimelinePage;
    timelinePage->setObjectName(QStringLiteral("timelinePage"));
    for (QTextBrowser *report : {overviewBrowser, patternsBrowser, aboutMeBrowser, timelinePage->dayReport()})
        connect(report, &QTextBrowser::anchorClicked, this, &MainWindow::readLinkedText);
    // "+" and "-" on the page, and Ctrl with the wheel over the chart, step
    // through the zoom choices: the box shows and applies each step.
    const std::pair<QKeySequence, int> zoomKeys[] = {
        {QKeySequence(Qt::Key_Plus), -1}, {QKeySequence(Qt::Key_Equal), -1}, {QKeySequence(Qt::Key_Minus), 1}};
    for (const auto &[keys, step] : zoomKeys) {
        const int by = step;
        addPageShortcut(timelinePage, keys, [this, by] { timelinePage->stepZoom(by); });
    }

    entriesTabs = new QTabWidget;
    entriesTabs->setObjectName(QStringLiteral("entriesTabs"));
    entriesFilter = new EntriesFilter(entriesTabs);
    // Shown in place of the tables while a long export's are still built.
    auto *waiting = new QLabel(tr("Preparing the tables…"));
    waiting->setObjectName(QStringLiteral("tablesPreparing"));
    waiting->setAlignment(Qt::AlignCenter);
    tablesPreparing = waiting;
    entriesPage = new QStackedWidget;
    entriesPage->setObjectName(QStringLiteral("entriesPage"));
    entriesPage->addWidget(entriesTabs);
    entriesPage->addWidget(tablesPreparing);
    preparing = new QTimer(this);
    preparing->setInterval(0);
    connect(preparing, &QTimer::timeout, this, &MainWindow::prepareSome);

    // The pages live as long as the window; they are only added to and removed
    // from the tabs. Parenting them here keeps them alive while not shown.
    for (QWidget *page : {static_cast<QWidget *>(overviewBrowser), static_cast<QWidget *>(patternsBrowser),
                          static_cast<QWidget *>(aboutMeBrowser), static_cast<QWidget *>(timelinePage),
                          static_cast<QWidget *>(entriesPage)}) {
        page->setParent(tabs);
        page->hide();
    }

    stack->addWidget(tabs);
    // A page not filled yet is filled before it is first shown.
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        if (tabs->currentWidget() == patternsBrowser || tabs->currentWidget() == aboutMeBrowser)
            prepareReports();
    });
    // On a screen smaller than the pages need (a laptop at 200 %, a large
    // font) the window keeps within the screen and its content scrolls,
    // rather than the window running off the screen's edge.
    auto *room = new QScrollArea;
    room->setObjectName(QStringLiteral("windowRoom"));
    room->setFrameShape(QFrame::NoFrame);
    room->setFocusPolicy(Qt::NoFocus);
    room->setWidgetResizable(true);
    room->setWidget(stack);
    setCentralWidget(room);

    statusBar()->showMessage(tr("Read only. The data is kept in memory only and is removed when the file is closed."),
                             0);
    installEventFilter(new StatusTipBlocker(this));

    // Ctrl+Tab and Ctrl+Shift+Tab (Control on macOS), and the platform's
    // keys for the next and previous tab, move between the result pages
    // from anywhere in them.
    for (const int step : {1, -1}) {
        auto *shortcut = new QShortcut(tabs);
        shortcut->setKeys(::pageKeys(step));
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        const int by = step;
        connect(shortcut, &QShortcut::activated, this, [this, by] {
            if (tabs->count() == 0)
                return;
            // The keyboard on the page's tab first, which a screen reader
            // names as the page changes; the page's own parts are skipped.
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            tabs->setCurrentIndex((tabs->currentIndex() + tabs->count() + by) % tabs->count());
        });
    }
    updateTitle();
}

MainWindow::~MainWindow() = default;

void MainWindow::showShortcuts()
{
    // One window, brought forward when asked for again.
    auto *shown = findChild<ShortcutsWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!shown) {
        shown = new ShortcutsWindow(this);
        shown->setAttribute(Qt::WA_DeleteOnClose);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void MainWindow::showAbout()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("About Vindoro Viewer"));
    box.setIconPixmap(scaledIcon(64));
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<h3>%1 %2</h3>").arg(tr("Vindoro Viewer"), VIEWER_VERSION));
    box.setInformativeText(tr("Shows data that a person shared from the Vindoro app. The data can only be looked at: "
                              "it can't be changed, saved or printed, and it is removed from memory when the file "
                              "is closed. Nothing is sent over the internet.")
                           + QStringLiteral("\n\n") + Analysis::disclaimer() + QStringLiteral("\n\n")
                           + QStringLiteral(VIEWER_WEBSITE));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void MainWindow::updateTitle()
{
    if (!exportData.loaded) {
        setWindowTitle(tr("Vindoro Viewer"));
    } else if (!exportData.name.isEmpty()) {
        setWindowTitle(tr("Vindoro Viewer – %1").arg(exportData.name));
    } else {
        const QLocale locale;
        setWindowTitle(tr("Vindoro Viewer – %1 to %2")
                           .arg(locale.toString(exportData.from, QLocale::ShortFormat),
                                locale.toString(exportData.to, QLocale::ShortFormat)));
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (mime->hasUrls() && mime->urls().size() == 1 && mime->urls().constFirst().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = event->mimeData()->urls().value(0).toLocalFile();
    QTimer::singleShot(0, this, [this, path] { openFile(path); });
    event->acceptProposedAction();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && timelinePage)
        timelinePage->refitWholePeriod();
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        placeOnceFramed();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    placeOnceFramed();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeOnceFramed();
}

// A window manager frames the window only after it is shown: the frame is
// known from the first move or resize it makes, and the window is fitted
// again then, frame included, unless it was given another size meanwhile (a
// smaller one is the window manager's own, keeping a window on the screen).
void MainWindow::placeOnceFramed()
{
    if (placedWithFrame || !isVisible() || frameGeometry().size() == size())
        return;
    placedWithFrame = true;
    if (size().boundedTo(fittedSize) == size())
        fitToScreen();
}

void MainWindow::fitToScreen()
{
    const QScreen *shown = screen();
    if (!shown)
        return;
    const QRect available = shown->availableGeometry();
    QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    // At a fractional scale the frame and the window round to the screen's
    // pixels either way (a frame of one pixel is none in the toolkit's at
    // 2.5): a pixel more on every side keeps the whole of it on the screen.
    const QMargins rounding =
        qFuzzyCompare(devicePixelRatioF(), std::round(devicePixelRatioF())) ? QMargins() : QMargins(1, 1, 1, 1);
    frame += rounding;
    const QSize inside = available.size().shrunkBy(frame);
    resize(FIRST_WINDOW_SIZE.boundedTo(inside));
    fittedSize = size();
    const QSize outer = size().grownBy(frame);
    // The toolkit places its own idea of the frame, within the pixel kept.
    move(available.left() + rounding.left() + (available.width() - outer.width()) / 2,
         available.top() + rounding.top() + (available.height() - outer.height()) / 2);
}

void MainWindow::chooseFile()
{
    QString start = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // The program's own dialog: the toolkit's and the desktop's keep the
    // folders they showed in the user's settings (the registry on Windows,
    // the preferences on macOS) or the desktop's recent files.
    const QString path = OpenFileDialog::ask(this, start);
    if (!path.isEmpty())
        openFile(path);
}

void MainWindow::openFile(const QString &path)
{
    QByteArray content;
    switch (readWholeFile(path, MAX_FILE_SIZE, &content)) {
    case FileRead::Ok:
        break;
    case FileRead::Unreadable:
        warn(this, tr("The file could not be opened."));
        return;
    case FileRead::TooLarge:
        warn(this, tr("This is not a Vindoro file."));
        return;
    }

    const QString fileName = QFileInfo(path).fileName();
    QString prompt = tr("Password for \"%1\":").arg(fileName);
    for (;;) {
        bool accepted = false;
        const QString password =
            QInputDialog::getText(this, tr("Password"), prompt, QLineEdit::Password, QString(), &accepted);
        if (!accepted)
            return;

        QApplication::setOverrideCursor(Qt::WaitCursor);
        const LoadResult result = openContent(content, password.trimmed());
        QApplication::restoreOverrideCursor();

        switch (result) {
        case LoadResult::Ok:
            return;
        case LoadResult::NotAnExport:
            warn(this, tr("This is not a Vindoro file."));
            return;
        case LoadResult::NewerFormat:
            warn(this, tr("This file was created with a newer version of Vindoro. Please update Vindoro Viewer."));
            return;
        case LoadResult::Damaged:
            warn(this, tr("The file is damaged."));
            return;
        case LoadResult::WrongPassword:
            prompt = tr("The password is not correct. Please try again.\nPassword for \"%1\":").arg(fileName);
            break;
        }
    }
}

LoadResult MainWindow::openContent(const QByteArray &content, const QString &password)
{
    // The tables read the records they show: they go before the records do.
    discardTables();
    const LoadResult result = exportData.load(content, password);
    if (result == LoadResult::Ok)
        showData();
    else
        closeFile();
    return result;
}

void MainWindow::showData()
{
    tabs->clear();
    overviewBrowser->setHtml(Analysis::overviewHtml(exportData));
    tabs->addTab(overviewBrowser, tr("Overview"));
    const bool entries =
        exportData.moodsShared || exportData.triggersShared || exportData.activitiesShared || exportData.routinesShared;
    // Every page is there from the start; what the Overview does not need is
    // filled once it is on the screen.
    patternsBrowser->clear();
    aboutMeBrowser->clear();
    reportsPrepared = false;
    if (entries) {
        tabs->addTab(timelinePage, tr("Timeline"));
        if (exportData.moodsShared)
            tabs->addTab(patternsBrowser, tr("Patterns"));
    }
    entriesBuild.reset();
    tablesToBuild = true;
    entriesPage->setCurrentWidget(tablesPreparing);
    if (entries)
        tabs->addTab(entriesPage, tr("Entries"));
    if (!exportData.aboutMe.isEmpty())
        tabs->addTab(aboutMeBrowser, tr("About me"));
    stack->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    closeAction->setEnabled(true);
    findAction->setEnabled(tabs->indexOf(entriesPage) >= 0);
    goToDateAction->setEnabled(tabs->indexOf(timelinePage) >= 0);
    updateTitle();
    timelinePage->setData(tabs->indexOf(timelinePage) >= 0 ? &exportData : nullptr);
    // The keyboard on the page tabs, with its frame drawn from the start: the
    // style draws focus frames only once the focus has moved by keys, which
    // the window marks so (set here too, for a window not active yet).
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
    prepareAfterFirstPaint();
}

void MainWindow::prepareAfterFirstPaint()
{
    delete paintWatch;
    findWhenBuilt = false;
    // The page tabs are painted with the first page, whichever is shown; a
    // window not shown paints nothing to wait for.
    if (!tabs->tabBar()->isVisible())
        preparing->start();
    else
        paintWatch = afterNextPaint(tabs->tabBar(), FIRST_PAINT_WAIT_MS, [this] { preparing->start(); });
}

void MainWindow::prepareReports()
{
    if (reportsPrepared)
        return;
    reportsPrepared = true;
    if (tabs->indexOf(patternsBrowser) >= 0)
        patternsBrowser->setHtml(Analysis::patternsHtml(exportData));
    if (tabs->indexOf(aboutMeBrowser) >= 0)
        aboutMeBrowser->setHtml(Analysis::aboutMeHtml(exportData));
}

void MainWindow::prepareSome()
{
    const QDeadlineTimer deadline(PREPARE_SLICE_MS);
    if (!reportsPrepared) {
        prepareReports();
        if (deadline.hasExpired())
            return;
    }
    if (tablesToBuild) {
        tablesToBuild = false;
        startEntriesBuild();
        if (deadline.hasExpired())
            return;
    }
    if (entriesBuild && !entriesBuild->buildSome(deadline))
        return;
    preparing->stop();
    showTablesWhenBuilt();
    releaseFreedMemory();
    emit pagesPrepared();
}

void MainWindow::showTablesWhenBuilt()
{
    entriesBuild.reset();
    entriesPage->setCurrentWidget(entriesTabs);
    if (findWhenBuilt && tabs->currentWidget() == entriesPage) {
        entriesFilter->field()->setFocus(Qt::ShortcutFocusReason);
        entriesFilter->field()->selectAll();
    }
    findWhenBuilt = false;
}

bool MainWindow::pagesReady() const
{
    return reportsPrepared && !tablesToBuild && !entriesBuild;
}

void MainWindow::startEntriesBuild()
{
    discardTables();
    entriesBuild = std::make_unique<EntriesBuild>(
        exportData, entriesTabs, entriesFilter,
        [this](const QString &title, const QString &text) { readWholeText(title, text); });
}

void MainWindow::discardTables()
{
    entriesBuild.reset();
    tablesToBuild = false;
    while (entriesTabs->count() > 0) {
        QWidget *table = entriesTabs->widget(0);
        entriesTabs->removeTab(0);
        delete table;
    }
}

void MainWindow::fillEntries()
{
    startEntriesBuild();
    if (!entriesBuild->buildSome(QDeadlineTimer(QDeadlineTimer::Forever)))
        return;
    showTablesWhenBuilt();
}

void MainWindow::closeFile()
{
    // A text being read goes with the file it came from.
    for (TextReader *reader : findChildren<TextReader *>(Qt::FindDirectChildrenOnly))
        delete reader;
    delete paintWatch;
    preparing->stop();
    reportsPrepared = true;
    tablesToBuild = false;
    // Before the data it reads goes.
    entriesBuild.reset();
    tabs->clear();
    overviewBrowser->clear();
    patternsBrowser->clear();
    aboutMeBrowser->clear();
    timelinePage->setData(nullptr);
    discardTables();
    exportData.clear();
    fillEntries();
    stack->setCurrentIndex(0);
    closeAction->setEnabled(false);
    findAction->setEnabled(false);
    goToDateAction->setEnabled(false);
    updateTitle();
}

void MainWindow::readWholeText(const QString &title, const QString &text)
{
    auto *reader = new TextReader(title, text, this);
    reader->setAttribute(Qt::WA_DeleteOnClose);
    reader->show();
    reader->raise();
    reader->activateWindow();
}

void MainWindow::readLinkedText(const QUrl &link)
{
    const QString text = Analysis::wholeTextOf(exportData, link);
    if (!text.isEmpty())
        readWholeText(tr("Whole text"), text);
}

// On the result pages' tab widget, so that the keys also work while the
// page's own tab has the keyboard; live only while that page is current.
void MainWindow::addPageShortcut(QWidget *page, const QKeySequence &keys, const std::function<void()> &action)
{
    auto *shortcut = new QShortcut(keys, tabs, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    shortcut->setEnabled(false);
    connect(shortcut, &QShortcut::activated, this, action);
    connect(tabs, &QTabWidget::currentChanged, shortcut,
            [this, shortcut, page] { shortcut->setEnabled(tabs->currentWidget() == page); });
}

void MainWindow::findEntries()
{
    if (tabs->indexOf(entriesPage) < 0)
        return;
    tabs->setCurrentWidget(entriesPage);
    if (entriesPage->currentWidget() != entriesTabs) {
        findWhenBuilt = true;
        return;
    }
    entriesFilter->field()->setFocus(Qt::ShortcutFocusReason);
    entriesFilter->field()->selectAll();
}
