#pragma once

#include "data/exportdata.h"

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QKeySequence;
class QCheckBox;
class QComboBox;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QTextBrowser;
class QUrl;
class QVariant;
class ChartSplitter;
class EntriesFilter;
class TimelineWidget;

inline const QString VIEWER_VERSION = QStringLiteral("1.0.2");

// Pixels per day of the zoom choices Days, Weeks, Months and Whole period;
// 0 fits the whole period into the visible width.
inline constexpr std::array<int, 4> ZOOM_PIXELS_PER_DAY{40, 18, 7, 0};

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
    // Rebuilds the entries tables from the shown data; none without a file.
    void fillEntries();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void chooseFile();
    void closeFile();
    void showAbout();
    void showShortcuts();
    void showDay(const QDate &day);
    void zoomChanged(int index);
    void readLinkedText(const QUrl &link);
    // Asks for a day of the period, then selects it as a click does and
    // brings it to the middle of the view.
    void goToDate();
    // The Entries page, with the keyboard in its filter field.
    void findEntries();

private:
    [[nodiscard]] QTextBrowser *createBrowser() const;
    [[nodiscard]] QWidget *createTimelinePage();
    void showData();
    void updateTitle();
    // The first size, or the screen's available area where that is smaller,
    // with the whole window, frame included, centred on the screen.
    void fitToScreen();
    void centreSelectedDay();
    void keepChartRoom();
    // Keys that act only while the given page (a member naming it) is current.
    void addPageShortcut(QWidget *MainWindow::*page, const QKeySequence &keys, const std::function<void()> &action);
    // Opens a window that shows the text whole, part by part.
    void readWholeText(const QString &title, const QString &text);
    [[nodiscard]] QTableWidget *createTable(const QStringList &headers) const;
    [[nodiscard]] static QTableWidgetItem *makeCell(const QVariant &display, const QVariant &sortKey = QVariant());

    ExportData exportData;
    QStackedWidget *stack = nullptr;
    QTabWidget *tabs = nullptr;
    QTextBrowser *overviewBrowser = nullptr;
    QTextBrowser *patternsBrowser = nullptr;
    QTextBrowser *aboutMeBrowser = nullptr;
    QTextBrowser *dayBrowser = nullptr;
    QWidget *timelinePage = nullptr;
    QWidget *entriesPage = nullptr;
    QTabWidget *entriesTabs = nullptr;
    EntriesFilter *entriesFilter = nullptr;
    TimelineWidget *timeline = nullptr;
    QScrollArea *timelineScroll = nullptr;
    ChartSplitter *splitter = nullptr;
    QComboBox *zoomBox = nullptr;
    QList<QCheckBox *> seriesBoxes;
    QAction *closeAction = nullptr;
    QAction *findAction = nullptr;
    QAction *goToDateAction = nullptr;
    // A re-centring asked for while the Timeline page was hidden, when the
    // chart's scroll range is not laid out yet; done when the page shows.
    bool centrePending = false;
    // Placed again once shown, when the window's frame is known, unless it
    // was given another size before.
    bool placedWithFrame = false;
    QSize fittedSize;
};
