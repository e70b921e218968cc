#pragma once

#include "data/exportdata.h"

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QKeySequence;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QTextBrowser;
class QUrl;
class QVariant;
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
    // Rebuilds the entries tables from the shown data; none without a file.
    void fillEntries();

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
    [[nodiscard]] QTableWidget *createTable(const QStringList &headers) const;
    [[nodiscard]] static QTableWidgetItem *makeCell(const QVariant &display, const QVariant &sortKey = QVariant());

    ExportData exportData;
    QStackedWidget *stack = nullptr;
    QTabWidget *tabs = nullptr;
    ReadingView *overviewBrowser = nullptr;
    ReadingView *patternsBrowser = nullptr;
    ReadingView *aboutMeBrowser = nullptr;
    TimelinePage *timelinePage = nullptr;
    QWidget *entriesPage = nullptr;
    QTabWidget *entriesTabs = nullptr;
    EntriesFilter *entriesFilter = nullptr;
    QAction *closeAction = nullptr;
    QAction *findAction = nullptr;
    QAction *goToDateAction = nullptr;
    // Placed again once the window's frame is known, unless it was given
    // another size before.
    bool placedWithFrame = false;
    QSize fittedSize;
};
