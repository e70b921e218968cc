#include "app/mainwindow.h"

#include "analysis/analysis.h"
#include "app/config.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Larger files are refused before they are read.
constexpr qint64 MAX_FILE_SIZE = 209715200;

const QString ICON_PATH = QStringLiteral(":/viewer/icon.png");

QPixmap scaledIcon(int size)
{
    return QPixmap(ICON_PATH).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, MainWindow::tr("Open file"), text, QMessageBox::Ok);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setAcceptDrops(true);
    resize(1180, 800);

    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    QAction *openAction = fileMenu->addAction(tr("&Open..."));
    openAction->setShortcut(QKeySequence::Open);
    connect(openAction, &QAction::triggered, this, &MainWindow::chooseFile);
    closeAction = fileMenu->addAction(tr("&Close"));
    closeAction->setShortcut(QKeySequence::Close);
    connect(closeAction, &QAction::triggered, this, &MainWindow::closeFile);
    closeAction->setEnabled(false);
    fileMenu->addSeparator();
    QAction *quitAction = fileMenu->addAction(tr("&Quit"));
    quitAction->setShortcut(QKeySequence::Quit);
    quitAction->setMenuRole(QAction::QuitRole);
    connect(quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction *aboutAction = helpMenu->addAction(tr("&About Vindoro Viewer"));
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("stack"));
    stack->addWidget(createWelcomePage());

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setDocumentMode(true);

    overviewBrowser = createBrowser();
    overviewBrowser->setObjectName(QStringLiteral("overviewBrowser"));
    patternsBrowser = createBrowser();
    patternsBrowser->setObjectName(QStringLiteral("patternsBrowser"));
    aboutMeBrowser = createBrowser();
    aboutMeBrowser->setObjectName(QStringLiteral("aboutMeBrowser"));

    timelinePage = createTimelinePage();
    timelinePage->setObjectName(QStringLiteral("timelinePage"));

    entriesTabs = new QTabWidget;
    entriesTabs->setObjectName(QStringLiteral("entriesTabs"));
    entriesPage = entriesTabs;

    // The pages live as long as the window; they are only added to and removed
    // from the tabs. Parenting them here keeps them alive while not shown.
    for (QWidget *page : {static_cast<QWidget *>(overviewBrowser), static_cast<QWidget *>(patternsBrowser),
                          static_cast<QWidget *>(aboutMeBrowser), timelinePage, entriesPage}) {
        page->setParent(tabs);
        page->hide();
    }

    stack->addWidget(tabs);
    setCentralWidget(stack);

    statusBar()->showMessage(
        tr("Read only. The data is kept in memory only and is removed when the file is closed."), 0);
    updateTitle();
}

MainWindow::~MainWindow() = default;

QTextBrowser *MainWindow::createBrowser() const
{
    auto *browser = new QTextBrowser;
    browser->setOpenLinks(false);
    browser->setTextInteractionFlags(Qt::NoTextInteraction);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->document()->setDefaultStyleSheet(Analysis::styleSheet());
    browser->document()->setDocumentMargin(18);
    return browser;
}

QWidget *MainWindow::createWelcomePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("welcomePage"));
    auto *pageLayout = new QHBoxLayout(page);
    pageLayout->addStretch(1);
    auto *column = new QWidget(page);
    column->setFixedWidth(620);
    pageLayout->addWidget(column);
    pageLayout->addStretch(1);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 24, 0, 16);
    layout->addStretch(2);

    auto *image = new QLabel(column);
    image->setPixmap(scaledIcon(96));
    image->setAlignment(Qt::AlignCenter);
    layout->addWidget(image);

    auto textLabel = [column](const QString &text, Qt::TextFormat format, bool enabled) {
        auto *label = new QLabel(text, column);
        label->setTextFormat(format);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        label->setEnabled(enabled);
        return label;
    };

    layout->addWidget(textLabel(QStringLiteral("<h1>%1</h1>").arg(tr("Vindoro Viewer")), Qt::RichText, true));
    layout->addWidget(textLabel(tr("Opens files that someone created for you in the Vindoro app (Data for "
                                   "professionals). You need the password that the person gave you separately.\n\n"
                                   "You can look at the data, but not change or save it."),
                                Qt::PlainText, true));

    layout->addSpacing(12);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto *openButton = new QPushButton(tr("Open file..."), column);
    openButton->setDefault(true);
    openButton->setMinimumWidth(200);
    connect(openButton, &QPushButton::clicked, this, &MainWindow::chooseFile);
    buttonRow->addWidget(openButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);

    layout->addWidget(textLabel(tr("Or drag a .vindoro file into this window."), Qt::PlainText, false));
    layout->addStretch(3);
    layout->addWidget(textLabel(Analysis::disclaimer(), Qt::PlainText, false));
    return page;
}

QWidget *MainWindow::createTimelinePage()
{
    // The chart and its controls join this page when the timeline is built;
    // until then it carries the day view only.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 10, 12, 0);
    dayBrowser = createBrowser();
    dayBrowser->setObjectName(QStringLiteral("dayBrowser"));
    layout->addWidget(dayBrowser, 1);
    return page;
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
    if (event->type() == QEvent::WindowStateChange && zoomBox && zoomBox->currentIndex() == 3)
        QTimer::singleShot(0, this, [this] { zoomChanged(3); });
    QMainWindow::changeEvent(event);
}

void MainWindow::chooseFile()
{
    QString start = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Vindoro file"), start,
                                                      tr("Vindoro data (*.vindoro);;All files (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void MainWindow::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(this, tr("The file could not be opened."));
        return;
    }
    if (file.size() > MAX_FILE_SIZE) {
        warn(this, tr("This is not a Vindoro file."));
        return;
    }
    const QByteArray content = file.readAll();
    file.close();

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
    tabs->addTab(overviewBrowser, tr("Overview"));
    if (exportData.moodsShared || exportData.triggersShared || exportData.activitiesShared
        || exportData.routinesShared) {
        tabs->addTab(timelinePage, tr("Timeline"));
        if (exportData.moodsShared)
            tabs->addTab(patternsBrowser, tr("Patterns"));
    }
    fillEntries();
    if (entriesTabs->count() > 0)
        tabs->addTab(entriesPage, tr("Entries"));
    if (!exportData.aboutMe.isEmpty())
        tabs->addTab(aboutMeBrowser, tr("About me"));
    stack->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    closeAction->setEnabled(true);
    updateTitle();
    showDay(exportData.lastEntry());
}

void MainWindow::closeFile()
{
    tabs->clear();
    overviewBrowser->clear();
    patternsBrowser->clear();
    aboutMeBrowser->clear();
    dayBrowser->clear();
    exportData.clear();
    fillEntries();
    stack->setCurrentIndex(0);
    closeAction->setEnabled(false);
    updateTitle();
}

void MainWindow::showDay(const QDate &day)
{
    if (!exportData.loaded || !day.isValid())
        return;
    Q_UNUSED(day)
}

void MainWindow::zoomChanged(int index)
{
    if (!exportData.loaded)
        return;
    Q_UNUSED(index)
}

void MainWindow::fillEntries()
{
    while (entriesTabs->count() > 0) {
        QWidget *table = entriesTabs->widget(0);
        entriesTabs->removeTab(0);
        table->deleteLater();
    }
}
