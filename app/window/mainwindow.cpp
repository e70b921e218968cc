#include "app/window/mainwindow.h"

#include "analysis/dates.h"
#include "app/accessibility/containeraccessible.h"
#include "app/accessibility/fieldaccessible.h"
#include "app/accessibility/secretfields.h"
#include "app/dialogs/aboutbox.h"
#include "app/dialogs/gotodatedialog.h"
#include "app/dialogs/openfiledialog.h"
#include "app/dialogs/openprompts.h"
#include "app/dialogs/shortcutswindow.h"
#include "app/dialogs/textreader.h"
#include "app/pages/resultpages.h"
#include "app/platform/filenames.h"
#include "app/platform/platform.h"
#include "app/widgets/screenfit.h"
#include "app/widgets/statustipblocker.h"
#include "app/window/filereading.h"
#include "app/window/welcomepage.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>

namespace {

// Larger files are refused: before they are read when they say so, else
// as soon as one byte more arrives.
constexpr qint64 MAX_FILE_SIZE = 209715200;

constexpr QSize FIRST_WINDOW_SIZE(1180, 800);

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setAcceptDrops(true);
    // Before the first password dialog can exist.
    keepSecretFieldsMasked();
    installFieldAccessibility();
    installContainerAccessibility();
    fitToScreen();

    stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("stack"));
    auto *welcome = new WelcomePage(programIcon(96));
    connect(welcome->openButton(), &QPushButton::clicked, this, &MainWindow::chooseFile);
    stack->addWidget(welcome);
    pages = new ResultPages;
    connect(pages, &ResultPages::pagesPrepared, this, &MainWindow::pagesPrepared);
    connect(pages, &ResultPages::wholeTextAsked, this, &MainWindow::readWholeText);
    stack->addWidget(pages);
    createMenus();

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

    updateTitle();
}

// The pages read the records: they go first, before the records do.
MainWindow::~MainWindow()
{
    letGoOfShownFile();
}

QPixmap programIcon(int size)
{
    return QPixmap(QStringLiteral(":/viewer/icon.png"))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void MainWindow::createMenus()
{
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
    // Each action is named, so that tests and tools find it whatever the
    // interface's language and the menus' order.
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    QAction *openAction = fileMenu->addAction(tr("&Open..."));
    openAction->setObjectName(QStringLiteral("openAction"));
    everywhere(openAction, QKeySequence::keyBindings(QKeySequence::Open));
    connect(openAction, &QAction::triggered, this, &MainWindow::chooseFile);
    closeAction = fileMenu->addAction(tr("&Close"));
    closeAction->setObjectName(QStringLiteral("closeAction"));
    everywhere(closeAction, QKeySequence::keyBindings(QKeySequence::Close), QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(closeAction, &QAction::triggered, this, &MainWindow::closeFile);
    closeAction->setEnabled(false);
    fileMenu->addSeparator();
    QAction *quitAction = fileMenu->addAction(tr("&Quit"));
    quitAction->setObjectName(QStringLiteral("quitAction"));
    everywhere(quitAction, QKeySequence::keyBindings(QKeySequence::Quit), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitAction->setMenuRole(QAction::QuitRole);
    connect(quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);

    // Finding and going to a date, from every result page: each brings the
    // page it works on.
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    findAction = editMenu->addAction(tr("&Find entries..."));
    findAction->setObjectName(QStringLiteral("findAction"));
    findAction->setShortcut(QKeySequence::Find);
    findAction->setEnabled(false);
    connect(findAction, &QAction::triggered, this, [this] { pages->findEntries(); });
    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    goToDateAction = viewMenu->addAction(tr("&Go to date..."));
    goToDateAction->setObjectName(QStringLiteral("goToDateAction"));
    goToDateAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    goToDateAction->setEnabled(false);
    connect(goToDateAction, &QAction::triggered, this, [this] { pages->goToDate(); });

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction *keysAction = helpMenu->addAction(tr("&Keyboard shortcuts"));
    keysAction->setObjectName(QStringLiteral("shortcutsAction"));
    everywhere(keysAction, QKeySequence::keyBindings(QKeySequence::HelpContents));
    connect(keysAction, &QAction::triggered, this, &MainWindow::showShortcuts);
    QAction *aboutAction = helpMenu->addAction(tr("&About Vindoro Viewer"));
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
}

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
    showAboutBox(this);
}

void MainWindow::updateTitle()
{
    if (!exportData.loaded) {
        setWindowTitle(tr("Vindoro Viewer"));
    } else if (!exportData.name.isEmpty()) {
        setWindowTitle(tr("Vindoro Viewer – %1").arg(exportData.name));
    } else {
        const QLocale locale;
        setWindowTitle(
            tr("Vindoro Viewer – %1 to %2")
                .arg(Analysis::shortDate(exportData.from, locale), Analysis::shortDate(exportData.to, locale)));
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
    if (event->type() == QEvent::WindowStateChange && pages)
        pages->refitWholePeriod();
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
    fittedSize = fitOnScreen(this, FIRST_WINDOW_SIZE);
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
    // Whatever comes of it: where the system noted the file as it was asked
    // to open it (from Finder), the note goes.
    static_cast<void>(keepOutOfRecentDocuments());
    QByteArray content;
    FileProblem problem = FileProblem::None;
    switch (readWholeFile(path, MAX_FILE_SIZE, &content, &problem)) {
    case FileRead::Ok:
        break;
    case FileRead::Unreadable:
        warnAboutFile(this, tr("The file could not be opened."), unreadableDetail(path, problem));
        return;
    case FileRead::TooLarge:
        warnAboutFile(this, tr("This is not a Vindoro file."));
        return;
    }

    const QString fileName = readableFileName(QFileInfo(path).fileName());
    QString prompt = tr("Password for \"%1\":").arg(fileName);
    for (;;) {
        const QString password = askPassword(this, prompt);
        if (password.isNull())
            return;

        QApplication::setOverrideCursor(Qt::WaitCursor);
        const LoadResult result = openContent(content, password.trimmed());
        QApplication::restoreOverrideCursor();

        switch (result) {
        case LoadResult::Ok:
            return;
        case LoadResult::NotAnExport:
            warnAboutFile(this, tr("This is not a Vindoro file."));
            return;
        case LoadResult::NewerFormat:
            warnAboutFile(this,
                          tr("This file was created with a newer version of Vindoro. Please update Vindoro Viewer."));
            return;
        case LoadResult::Damaged:
            warnAboutFile(this, tr("The file is damaged."));
            return;
        case LoadResult::WrongPassword:
            prompt = tr("The password is not correct. Please try again.\nPassword for \"%1\":").arg(fileName);
            break;
        }
    }
}

LoadResult MainWindow::openContent(const QByteArray &content, const QString &password)
{
    // The shown file stays until the next one is open: a wrong password or a
    // damaged file leaves the person where they were.
    ExportData opened;
    const LoadResult result = opened.load(content, password);
    if (result != LoadResult::Ok)
        return result;
    letGoOfShownFile();
    exportData = std::move(opened);
    showData();
    return result;
}

// Whatever shows or holds something of the shown file goes with it, whether
// another file follows or none: the tables and pages read its records, and
// a window of it left open would show one person's words beside another's.
void MainWindow::letGoOfShownFile()
{
    for (TextReader *reader : findChildren<TextReader *>(Qt::FindDirectChildrenOnly))
        delete reader;
    // A dialog asked for over the old file (a day of its period) is answered
    // for it alone.
    for (GoToDateDialog *dialog : findChildren<GoToDateDialog *>())
        dialog->reject();
    QToolTip::hideText();
    pages->clearData();
}

void MainWindow::showData()
{
    stack->setCurrentWidget(pages);
    pages->showData(exportData);
    closeAction->setEnabled(true);
    findAction->setEnabled(pages->hasEntries());
    goToDateAction->setEnabled(pages->hasTimeline());
    updateTitle();
    // The keyboard on the page tabs, with its frame drawn from the start: the
    // style draws focus frames only once the focus has moved by keys, which
    // the window marks so (set here too, for a window not active yet).
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

bool MainWindow::pagesReady() const
{
    return pages->pagesReady();
}

void MainWindow::fillEntries()
{
    pages->fillEntries();
}

void MainWindow::closeFile()
{
    letGoOfShownFile();
    exportData.clear();
    // The records' memory goes back to the system, not only to the heap.
    releaseFreedMemory();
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
