#include "app/pages/resultpages.h"

#include "analysis/analysis.h"
#include "app/entries/entriespage.h"
#include "app/pages/readingview.h"
#include "app/pages/reportview.h"
#include "app/pages/timelinepage.h"
#include "app/platform/platform.h"
#include "app/window/pagekeys.h"
#include "app/window/pagepreparation.h"
#include "data/exportdata.h"

#include <QDeadlineTimer>
#include <QShortcut>
#include <QTabBar>

ResultPages::ResultPages(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("tabs"));
    setDocumentMode(true);

    overviewBrowser = createReportView(QStringLiteral("overviewBrowser"), tr("Overview report"));
    patternsBrowser = createReportView(QStringLiteral("patternsBrowser"), tr("Patterns report"));
    aboutMeBrowser = createReportView(QStringLiteral("aboutMeBrowser"), tr("About me texts"));

    timelinePage = new TimelinePage;
    timelinePage->setObjectName(QStringLiteral("timelinePage"));
    for (QTextBrowser *report : {overviewBrowser, patternsBrowser, aboutMeBrowser, timelinePage->dayReport()})
        connect(report, &QTextBrowser::anchorClicked, this, &ResultPages::readLinkedText);
    // "+" and "-" on the page, and Ctrl with the wheel over the chart, step
    // through the zoom choices: the box shows and applies each step.
    const std::pair<QKeySequence, int> zoomKeys[] = {
        {QKeySequence(Qt::Key_Plus), -1}, {QKeySequence(Qt::Key_Equal), -1}, {QKeySequence(Qt::Key_Minus), 1}};
    for (const auto &[keys, step] : zoomKeys) {
        const int by = step;
        addPageShortcut(timelinePage, keys, [this, by] { timelinePage->stepZoom(by); });
    }
    // The day report larger or smaller, which a large scale leaves a few
    // lines only: the split is dragged with the mouse, or moved by keys.
    addPageShortcut(timelinePage, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up),
                    [this] { timelinePage->growDayReport(1); });
    addPageShortcut(timelinePage, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down),
                    [this] { timelinePage->growDayReport(-1); });

    entriesPage = new EntriesPage;
    connect(entriesPage, &EntriesPage::wholeTextAsked, this, &ResultPages::wholeTextAsked);

    preparation = new PagePreparation(this);
    connect(preparation, &PagePreparation::finished, this, [this] {
        // What the preparation built and threw away (the document of a
        // report, the measuring) goes back to the system.
        releaseFreedMemory();
        emit pagesPrepared();
    });

    // Parented here, the pages stay alive while not shown.
    for (QWidget *page : {static_cast<QWidget *>(overviewBrowser), static_cast<QWidget *>(patternsBrowser),
                          static_cast<QWidget *>(aboutMeBrowser), static_cast<QWidget *>(timelinePage),
                          static_cast<QWidget *>(entriesPage)}) {
        page->setParent(this);
        page->hide();
    }

    // A page not filled yet is filled before it is first shown.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (currentWidget() == patternsBrowser || currentWidget() == aboutMeBrowser)
            prepareReports();
    });

    // Ctrl+Tab and Ctrl+Shift+Tab (Control on macOS), and the platform's
    // keys for the next and previous tab, move between the result pages
    // from anywhere in them.
    for (const int step : {1, -1}) {
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(::pageKeys(step));
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        const int by = step;
        connect(shortcut, &QShortcut::activated, this, [this, by] {
            if (count() == 0)
                return;
            // The keyboard on the page's tab first, which a screen reader
            // names as the page changes; the page's own parts are skipped.
            tabBar()->setFocus(Qt::TabFocusReason);
            setCurrentIndex((currentIndex() + count() + by) % count());
        });
    }
}

// The pages' builds read the data and the tables: they go before either.
ResultPages::~ResultPages()
{
    preparation->stop();
    entriesPage->discard();
}

void ResultPages::showData(const ExportData &shown)
{
    data = &shown;
    clear();
    overviewBrowser->setHtml(Analysis::overviewHtml(shown));
    addTab(overviewBrowser, tr("Overview"));
    const bool entries = shown.moodsShared || shown.triggersShared || shown.activitiesShared || shown.routinesShared;
    // Every page is there from the start; what the Overview does not need is
    // filled once it is on the screen.
    patternsBrowser->clear();
    aboutMeBrowser->clear();
    reportsPrepared = false;
    if (entries) {
        addTab(timelinePage, tr("Timeline"));
        if (shown.moodsShared)
            addTab(patternsBrowser, tr("Patterns"));
    }
    entriesPage->expect(shown);
    if (entries)
        addTab(entriesPage, tr("Entries"));
    if (!shown.aboutMe.isEmpty())
        addTab(aboutMeBrowser, tr("About me"));
    setCurrentIndex(0);
    timelinePage->setData(hasTimeline() ? &shown : nullptr);
    // The page tabs are painted with the first page, whichever is shown.
    preparation->start(tabBar(), {[this](const QDeadlineTimer &) {
                                      prepareReports();
                                      return true;
                                  },
                                  [this](const QDeadlineTimer &deadline) { return entriesPage->buildSome(deadline); }});
}

void ResultPages::clearData()
{
    preparation->stop();
    reportsPrepared = true;
    // Before the data it reads goes.
    entriesPage->discard();
    clear();
    overviewBrowser->clear();
    patternsBrowser->clear();
    aboutMeBrowser->clear();
    timelinePage->setData(nullptr);
    data = nullptr;
    // No tables, and the filter typed for the last ones gone.
    fillEntries();
}

void ResultPages::discardTables()
{
    entriesPage->discard();
}

void ResultPages::fillEntries()
{
    static const ExportData none;
    entriesPage->buildNow(data ? *data : none);
}

bool ResultPages::pagesReady() const
{
    return reportsPrepared && entriesPage->ready();
}

bool ResultPages::hasEntries() const
{
    return indexOf(entriesPage) >= 0;
}

bool ResultPages::hasTimeline() const
{
    return indexOf(timelinePage) >= 0;
}

void ResultPages::findEntries()
{
    if (!hasEntries())
        return;
    setCurrentWidget(entriesPage);
    entriesPage->find();
}

void ResultPages::goToDate()
{
    setCurrentWidget(timelinePage);
    timelinePage->goToDate();
}

void ResultPages::refitWholePeriod()
{
    timelinePage->refitWholePeriod();
}

void ResultPages::prepareReports()
{
    if (reportsPrepared || !data)
        return;
    reportsPrepared = true;
    if (indexOf(patternsBrowser) >= 0)
        patternsBrowser->setHtml(Analysis::patternsHtml(*data));
    if (indexOf(aboutMeBrowser) >= 0)
        aboutMeBrowser->setHtml(Analysis::aboutMeHtml(*data));
}

void ResultPages::readLinkedText(const QUrl &link)
{
    if (!data)
        return;
    const QString text = Analysis::wholeTextOf(*data, link);
    if (!text.isEmpty())
        emit wholeTextAsked(tr("Whole text"), text);
}

// On the result pages' tab widget, so that the keys also work while the
// page's own tab has the keyboard; live only while that page is current.
void ResultPages::addPageShortcut(QWidget *page, const QKeySequence &keys, const std::function<void()> &action)
{
    auto *shortcut = new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    shortcut->setEnabled(false);
    connect(shortcut, &QShortcut::activated, this, action);
    connect(this, &QTabWidget::currentChanged, shortcut,
            [this, shortcut, page] { shortcut->setEnabled(currentWidget() == page); });
}
