#pragma once

#include <QTabWidget>

#include <functional>

class ExportData;
class EntriesPage;
class PagePreparation;
class QKeySequence;
class QUrl;
class ReadingView;
class TimelinePage;

// The result pages of the shown file, a tab each: Overview, Timeline,
// Patterns, Entries and About me, as far as the file shares what they show.
// The Overview is filled at once; the pages it does not need wait for its
// first paint and are then filled a step at a time. The pages live as long as
// the window and are only added to and removed from the tabs.
class ResultPages : public QTabWidget
{
    Q_OBJECT

public:
    explicit ResultPages(QWidget *parent = nullptr);
    ~ResultPages() override;

    // The pages of the data, the Overview current. The data stays the
    // caller's and as it is until clearData().
    void showData(const ExportData &shown);
    // Every page emptied and taken from the tabs, the tables gone: before
    // the data they read goes.
    void clearData();
    // The Entries tables gone at once, with any build of them.
    void discardTables();
    // Rebuilds the Entries tables from the shown data at once.
    void fillEntries();
    // Whether the pages that wait for the Overview's first paint are filled.
    [[nodiscard]] bool pagesReady() const;

    [[nodiscard]] bool hasEntries() const;
    [[nodiscard]] bool hasTimeline() const;
    // The Entries page, with the keyboard in its filter field.
    void findEntries();
    // The Timeline page, asking for a day to select.
    void goToDate();
    // After the window was maximised or restored.
    void refitWholePeriod();

signals:
    // The last page that waited for the Overview's first paint is filled.
    void pagesPrepared();
    // A text a report or a table cut short, asked for whole.
    void wholeTextAsked(const QString &title, const QString &text);

private:
    // Keys that act only while the given page is current.
    void addPageShortcut(QWidget *page, const QKeySequence &keys, const std::function<void()> &action);
    // The reports of the pages not shown first, if not set yet.
    void prepareReports();
    void readLinkedText(const QUrl &link);

    const ExportData *data = nullptr;
    ReadingView *overviewBrowser = nullptr;
    ReadingView *patternsBrowser = nullptr;
    ReadingView *aboutMeBrowser = nullptr;
    TimelinePage *timelinePage = nullptr;
    EntriesPage *entriesPage = nullptr;
    PagePreparation *preparation = nullptr;
    bool reportsPrepared = true;
};
