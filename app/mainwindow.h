#pragma once

#include "data/exportdata.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QKeySequence;
class QStackedWidget;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QUrl;
class EntriesBuild;
class EntriesFilter;
class ReadingView;
class TimelinePage;

inline const QString VIEWER_VERSION = QStringLiteral("1.0.2");

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The whole open flow for one path; reports every failure itself.
    void openFile(const QString &path);
    // Loads the bytes into the window's data, then shows or closes it.
    [[nodiscard]] LoadResult openContent(const QByteArray &content, const QString &password);
    // Rebuilds the entries tables from the shown data at once; none without a file.
    void fillEntries();
    // Whether the pages that wait for the Overview's first paint (Patterns,
    // About me, the Entries tables) are all filled.
    [[nodiscard]] bool pagesReady() const;

signals:
    // The last page that waited for the Overview's first paint is filled.
    void pagesPrepared();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void chooseFile();
    void closeFile();
    void showAbout();
    void showShortcuts();
    void readLinkedText(const QUrl &link);
    // The Entries page, with the keyboard in its filter field.
    void findEntries();

private:
    void showData();
    void updateTitle();
    // The first size, or the screen's available area where that is smaller,
    // with the whole window, frame included, centred on the screen.
    void fitToScreen();
    void placeOnceFramed();
    // Keys that act only while the given page is current.
    void addPageShortcut(QWidget *page, const QKeySequence &keys, const std::function<void()> &action);
    // Opens a window that shows the text whole, part by part.
    void readWholeText(const QString &title, const QString &text);
    // Fills the pages the first view does not need, a slice at a time, once
    // the Overview is on the screen.
    void prepareAfterFirstPaint();
    void prepareSome();
    // The reports of the pages not shown first, if not set yet.
    void prepareReports();
    void startEntriesBuild();
    // The Entries tables gone at once, with any build of them.
    void discardTables();
    void showTablesWhenBuilt();

    ExportData exportData;
    QStackedWidget *stack = nullptr;
    QTabWidget *tabs = nullptr;
    ReadingView *overviewBrowser = nullptr;
    ReadingView *patternsBrowser = nullptr;
    ReadingView *aboutMeBrowser = nullptr;
    TimelinePage *timelinePage = nullptr;
    QStackedWidget *entriesPage = nullptr;
    QWidget *tablesPreparing = nullptr;
    QTabWidget *entriesTabs = nullptr;
    std::unique_ptr<EntriesBuild> entriesBuild;
    QTimer *preparing = nullptr;
    QPointer<QObject> paintWatch;
    bool reportsPrepared = true;
    // The tables of the shown data are still to be started.
    bool tablesToBuild = false;
    // Find entries was asked for while the tables were still being built.
    bool findWhenBuilt = false;
    EntriesFilter *entriesFilter = nullptr;
    QAction *closeAction = nullptr;
    QAction *findAction = nullptr;
    QAction *goToDateAction = nullptr;
    // Placed again once the window's frame is known, unless it was given
    // another size before.
    bool placedWithFrame = false;
    QSize fittedSize;
};
