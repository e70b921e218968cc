#pragma once

#include "data/exportdata.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class TimelineWidget;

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

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void chooseFile();
    void closeFile();
    void showAbout();
    void showDay(const QDate &day);
    void zoomChanged(int index);

private:
    [[nodiscard]] QTextBrowser *createBrowser() const;
    [[nodiscard]] QWidget *createWelcomePage();
    [[nodiscard]] QWidget *createTimelinePage();
    void showData();
    void updateTitle();
    void fillEntries();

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
    TimelineWidget *timeline = nullptr;
    QScrollArea *timelineScroll = nullptr;
    QComboBox *zoomBox = nullptr;
    QList<QCheckBox *> seriesBoxes;
    QAction *closeAction = nullptr;
};
