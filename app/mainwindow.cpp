#include "app/mainwindow.h"

#include "analysis/analysis.h"
#include "app/chartscrollarea.h"
#include "app/chartsplitter.h"
#include "app/config.h"
#include "app/copyblocker.h"
#include "app/entriesfilter.h"
#include "app/filereading.h"
#include "app/focusframe.h"
#include "app/gotodatedialog.h"
#include "app/readablecolours.h"
#include "app/secretfields.h"
#include "app/shortcutswindow.h"
#include "app/statustipblocker.h"
#include "app/textreader.h"
#include "app/welcomepage.h"
#include "app/wheelzoom.h"
#include "app/widthwatcher.h"
#include "timeline/timelinewidget.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

namespace {

// Larger files are refused: before they are read when they say so, else
// as soon as one byte more arrives.
constexpr qint64 MAX_FILE_SIZE = 209715200;

const QString ICON_PATH = QStringLiteral(":/viewer/icon.png");

constexpr QSize FIRST_WINDOW_SIZE(1180, 800);

QPixmap scaledIcon(int size)
{
    return QPixmap(ICON_PATH).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A line of the series' colour, as the chart draws it, on a clear square.
QIcon seriesSwatch(const QColor &color, int size)
{
    QIcon icon;
    for (int scale : {1, 2, 3}) {
        QPixmap swatch(size * scale, size * scale);
        swatch.setDevicePixelRatio(scale);
        swatch.fill(Qt::transparent);
        QPainter painter(&swatch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(0, size * 0.3, size, size * 0.4), size * 0.2, size * 0.2);
        icon.addPixmap(swatch);
    }
    return icon;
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
        goToDate();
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

    overviewBrowser = createBrowser();
    overviewBrowser->setObjectName(QStringLiteral("overviewBrowser"));
    patternsBrowser = createBrowser();
    patternsBrowser->setObjectName(QStringLiteral("patternsBrowser"));
    aboutMeBrowser = createBrowser();
    aboutMeBrowser->setObjectName(QStringLiteral("aboutMeBrowser"));
    for (QTextBrowser *browser : {overviewBrowser, patternsBrowser, aboutMeBrowser})
        connect(browser, &QTextBrowser::anchorClicked, this, &MainWindow::readLinkedText);

    timelinePage = createTimelinePage();
    timelinePage->setObjectName(QStringLiteral("timelinePage"));

    entriesTabs = new QTabWidget;
    entriesTabs->setObjectName(QStringLiteral("entriesTabs"));
    entriesPage = entriesTabs;
    entriesFilter = new EntriesFilter(entriesTabs);

    // The pages live as long as the window; they are only added to and removed
    // from the tabs. Parenting them here keeps them alive while not shown.
    for (QWidget *page : {static_cast<QWidget *>(overviewBrowser), static_cast<QWidget *>(patternsBrowser),
                          static_cast<QWidget *>(aboutMeBrowser), timelinePage, entriesPage}) {
        page->setParent(tabs);
        page->hide();
    }

    stack->addWidget(tabs);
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

    // Ctrl+Tab and Ctrl+Shift+Tab move between the result pages from anywhere in them.
    const std::pair<QKeySequence, int> pageKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}};
    for (const auto &[keys, step] : pageKeys) {
        auto *shortcut = new QShortcut(keys, tabs, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        const int by = step;
        connect(shortcut, &QShortcut::activated, this, [this, by] {
            if (tabs->count() > 0)
                tabs->setCurrentIndex((tabs->currentIndex() + tabs->count() + by) % tabs->count());
        });
    }
    updateTitle();
}

MainWindow::~MainWindow() = default;

QTextBrowser *MainWindow::createBrowser() const
{
    auto *browser = new QTextBrowser;
    browser->setOpenLinks(false);
    // Links (to a text the report cut) work by mouse and keys; no text can be selected.
    browser->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->installEventFilter(new CopyBlocker(browser));
    // Reachable with Tab and scrolled with the keys, still without selection.
    browser->setFocusPolicy(Qt::StrongFocus);
    browser->setPalette(paperPalette(browser->palette()));
    browser->document()->setDefaultStyleSheet(Analysis::styleSheet());
    browser->document()->setDocumentMargin(18);
    new FocusFrame(browser);
    return browser;
}

QWidget *MainWindow::createTimelinePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 10, 12, 0);

    auto *row = new QHBoxLayout;
    auto *zoomLabel = new QLabel(tr("Zoom:"), page);
    row->addWidget(zoomLabel);
    zoomBox = new QComboBox(page);
    zoomLabel->setBuddy(zoomBox);
    zoomBox->setAccessibleName(tr("Zoom"));
    zoomBox->setObjectName(QStringLiteral("zoomBox"));
    zoomBox->addItems({tr("Days"), tr("Weeks"), tr("Months"), tr("Whole period")});
    zoomBox->setCurrentIndex(1); // before any connection, so nothing is applied yet
    row->addWidget(zoomBox);
    auto *goToButton = new QPushButton(tr("&Go to date..."), page);
    goToButton->setObjectName(QStringLiteral("goToDateButton"));
    goToButton->setAccessibleName(tr("Go to date"));
    connect(goToButton, &QPushButton::clicked, this, &MainWindow::goToDate);
    row->addWidget(goToButton);
    row->addSpacing(20);

    timeline = new TimelineWidget;
    timeline->setObjectName(QStringLiteral("timeline"));

    const std::pair<const char *, TimelineWidget::Series> series[] = {
        {QT_TR_NOOP("Well-being"), TimelineWidget::WellBeing},   {QT_TR_NOOP("Energy"), TimelineWidget::Energy},
        {QT_TR_NOOP("Stress"), TimelineWidget::Stress},          {QT_TR_NOOP("Triggers"), TimelineWidget::Triggers},
        {QT_TR_NOOP("Energy plan"), TimelineWidget::EnergyPlan},
    };
    for (const auto &[text, value] : series) {
        auto *box = new QCheckBox(tr(text), page);
        box->setChecked(true);
        box->setProperty("series", int(value));
        // The series' colour as a swatch beside a label in the palette's own
        // text colour: the fixed colours are made for a light background
        // and read poorly as text on a dark or a high-contrast one.
        QFont bold = box->font();
        bold.setWeight(QFont::DemiBold);
        box->setFont(bold);
        const int swatchSize = box->fontMetrics().height();
        box->setIcon(seriesSwatch(TimelineWidget::color(value), swatchSize));
        box->setIconSize(QSize(swatchSize, swatchSize));
        // One handler for all boxes: the series travels with the box.
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            timeline->setSeriesVisible(TimelineWidget::Series(box->property("series").toInt()), checked);
            keepChartRoom();
        });
        row->addWidget(box);
        seriesBoxes.append(box);
    }
    row->addStretch();
    layout->addLayout(row);

    auto *hint = new QLabel(tr("Move the mouse over a day for its values, click a day for all its entries."), page);
    hint->setEnabled(false);
    keepSecondaryReadable(hint);
    layout->addWidget(hint);

    splitter = new ChartSplitter(Qt::Vertical, page);
    timelineScroll = new ChartScrollArea(splitter);
    timelineScroll->setObjectName(QStringLiteral("timelineScroll"));
    timelineScroll->setWidget(timeline);
    timelineScroll->setWidgetResizable(true);
    // The chart takes the keyboard itself and scrolls to the day it selects.
    timelineScroll->setFocusPolicy(Qt::NoFocus);
    timelineScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    timelineScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The chart keeps its axis labels at the visible left edge, so every
    // scroll step must repaint it.
    connect(timelineScroll->horizontalScrollBar(), &QScrollBar::valueChanged, timeline, qOverload<>(&QWidget::update));
    new WidthWatcher(timelineScroll->viewport(), [this] {
        if (zoomBox->currentIndex() == 3)
            zoomChanged(3);
    });

    dayBrowser = createBrowser();
    dayBrowser->setObjectName(QStringLiteral("dayBrowser"));
    connect(dayBrowser, &QTextBrowser::anchorClicked, this, &MainWindow::readLinkedText);
    splitter->addWidget(timelineScroll);
    splitter->addWidget(dayBrowser);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    // The day report keeps room for a few lines however small the window.
    dayBrowser->setMinimumHeight(4 * dayBrowser->fontMetrics().lineSpacing() + 2 * 18 + 2 * dayBrowser->frameWidth());
    keepChartRoom();
    layout->addWidget(splitter, 1);

    connect(zoomBox, &QComboBox::currentIndexChanged, this, &MainWindow::zoomChanged);
    // "+" and "-" on the page, and Ctrl with the wheel over the chart, step
    // through the zoom choices: the box shows and applies each step.
    auto stepZoom = [this](int step) {
        zoomBox->setCurrentIndex(std::clamp(zoomBox->currentIndex() + step, 0, zoomBox->count() - 1));
    };
    const std::pair<QKeySequence, int> zoomKeys[] = {
        {QKeySequence(Qt::Key_Plus), -1}, {QKeySequence(Qt::Key_Equal), -1}, {QKeySequence(Qt::Key_Minus), 1}};
    for (const auto &[keys, step] : zoomKeys) {
        const int by = step;
        addPageShortcut(&MainWindow::timelinePage, keys, [stepZoom, by] { stepZoom(by); });
    }
    new WheelZoom(timeline, stepZoom);
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        if (centrePending && tabs->currentWidget() == timelinePage)
            QTimer::singleShot(0, this, &MainWindow::centreSelectedDay);
    });
    connect(timeline, &TimelineWidget::daySelected, this, &MainWindow::showDay);
    return page;
}

// The chart's every band in full height, with the scroll bar below it: a
// small window gives the day report less room rather than the chart a
// vertical scroll bar that hides its lower band.
void MainWindow::keepChartRoom()
{
    const int bar = timelineScroll->horizontalScrollBar()->sizeHint().height();
    splitter->setChartRoom(timeline->minimumSizeHint().height() + bar + 2 * timelineScroll->frameWidth());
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

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!placedWithFrame && !event->spontaneous()) {
        placedWithFrame = true;
        if (size() == fittedSize)
            fitToScreen();
    }
}

void MainWindow::fitToScreen()
{
    const QScreen *shown = screen();
    if (!shown)
        return;
    const QRect available = shown->availableGeometry();
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const QSize inside = available.size().shrunkBy(frame);
    resize(FIRST_WINDOW_SIZE.boundedTo(inside));
    fittedSize = size();
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(available.center());
    move(outer.topLeft());
}

void MainWindow::chooseFile()
{
    QString start = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // The toolkit's own dialog (see keepNothing), read-only: it offers
    // neither a new folder nor renaming or deleting.
    QFileDialog::Options options = QFileDialog::ReadOnly;
#ifndef Q_OS_MACOS
    options |= QFileDialog::DontUseNativeDialog;
#endif
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Vindoro file"), start,
                                                      tr("Vindoro data (*.vindoro);;All files (*)"), nullptr, options);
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
    if (exportData.moodsShared || exportData.triggersShared || exportData.activitiesShared
        || exportData.routinesShared) {
        timeline->setData(&exportData);
        tabs->addTab(timelinePage, tr("Timeline"));
        if (exportData.moodsShared) {
            patternsBrowser->setHtml(Analysis::patternsHtml(exportData));
            tabs->addTab(patternsBrowser, tr("Patterns"));
        }
    }
    fillEntries();
    if (entriesTabs->count() > 0)
        tabs->addTab(entriesPage, tr("Entries"));
    if (!exportData.aboutMe.isEmpty()) {
        aboutMeBrowser->setHtml(Analysis::aboutMeHtml(exportData));
        tabs->addTab(aboutMeBrowser, tr("About me"));
    }
    stack->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    closeAction->setEnabled(true);
    findAction->setEnabled(tabs->indexOf(entriesPage) >= 0);
    goToDateAction->setEnabled(tabs->indexOf(timelinePage) >= 0);
    updateTitle();
    // The chart announces the day, and the day view below it follows.
    timeline->selectDay(exportData.lastEntry());
    zoomChanged(zoomBox->currentIndex());
    // The keyboard on the page tabs, with its frame drawn from the start: the
    // style draws focus frames only once the focus has moved by keys, which
    // the window marks so (set here too, for a window not active yet).
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void MainWindow::closeFile()
{
    // A text being read goes with the file it came from.
    for (TextReader *reader : findChildren<TextReader *>(Qt::FindDirectChildrenOnly))
        delete reader;
    tabs->clear();
    overviewBrowser->clear();
    patternsBrowser->clear();
    aboutMeBrowser->clear();
    dayBrowser->clear();
    timeline->setData(nullptr);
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

void MainWindow::showDay(const QDate &day)
{
    if (!exportData.loaded || !day.isValid())
        return;
    dayBrowser->setHtml(Analysis::dayHtml(exportData, day));
}

// On the result pages' tab widget, so that the keys also work while the
// page's own tab has the keyboard; live only while that page is current.
void MainWindow::addPageShortcut(QWidget *MainWindow::*page, const QKeySequence &keys,
                                 const std::function<void()> &action)
{
    auto *shortcut = new QShortcut(keys, tabs, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    shortcut->setEnabled(false);
    connect(shortcut, &QShortcut::activated, this, action);
    connect(tabs, &QTabWidget::currentChanged, shortcut,
            [this, shortcut, page] { shortcut->setEnabled(tabs->currentWidget() == this->*page); });
}

void MainWindow::findEntries()
{
    if (tabs->indexOf(entriesPage) < 0)
        return;
    tabs->setCurrentWidget(entriesPage);
    entriesFilter->field()->setFocus(Qt::ShortcutFocusReason);
    entriesFilter->field()->selectAll();
}

void MainWindow::goToDate()
{
    if (!exportData.loaded)
        return;
    const QDate day = GoToDateDialog::ask(this, exportData.from, exportData.to, timeline->selection());
    if (!day.isValid())
        return;
    timeline->selectDay(day);
    centreSelectedDay();
    // The keyboard on the chart, as after a click on the day.
    timeline->setFocus(Qt::OtherFocusReason);
}

void MainWindow::zoomChanged(int index)
{
    if (!exportData.loaded)
        return;
    int pixels = 18;
    if (index >= 0 && index < int(ZOOM_PIXELS_PER_DAY.size()))
        pixels = ZOOM_PIXELS_PER_DAY[size_t(index)];
    if (pixels == 0) {
        const qint64 days = exportData.from.daysTo(exportData.to) + 1;
        pixels = int((timelineScroll->viewport()->width() - 90) / days);
        if (pixels < 4)
            pixels = 3;
    }
    timeline->setPixelsPerDay(pixels);
    // Keys on the chart (+, -, Ctrl with the wheel) change the zoom where the
    // zoom box is out of sight of a screen reader: the chart says it.
    if (timeline->hasFocus())
        timeline->announce(tr("Zoom: %1").arg(zoomBox->currentText()));

    // Once the new width has been laid out, bring the selected day back to
    // the middle of the view.
    QTimer::singleShot(0, this, &MainWindow::centreSelectedDay);
}

void MainWindow::centreSelectedDay()
{
    centrePending = exportData.loaded && !timelineScroll->isVisible();
    if (centrePending || !exportData.loaded)
        return;
    QDate day = timeline->selection();
    if (!day.isValid())
        day = exportData.lastEntry();
    const int x = timeline->xForDay(day);
    timelineScroll->horizontalScrollBar()->setValue(x - timelineScroll->viewport()->width() / 2);
}
