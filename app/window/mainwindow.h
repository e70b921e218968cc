#pragma once

#include "data/exportdata.h"

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>

class QAction;
class QStackedWidget;
class ResultPages;

class QPixmap;

inline const QString VIEWER_VERSION = QStringLiteral("1.0.2");

// The program's icon at the given size, for its pages and boxes.
[[nodiscard]] QPixmap programIcon(int size);

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The whole open flow for one path; reports every failure itself.
    void openFile(const QString &path);
    // Loads the bytes and shows them in place of the shown file, which
    // stays as it was where they do not open.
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

private:
    void createMenus();
    void showData();
    void letGoOfShownFile();
    void updateTitle();
    // The first size, or the screen's available area where that is smaller,
    // with the whole window, frame included, centred on the screen.
    void fitToScreen();
    void placeOnceFramed();
    // Opens a window that shows the text whole, part by part.
    void readWholeText(const QString &title, const QString &text);

    ExportData exportData;
    QStackedWidget *stack = nullptr;
    ResultPages *pages = nullptr;
    QAction *closeAction = nullptr;
    QAction *findAction = nullptr;
    QAction *goToDateAction = nullptr;
    // Placed again once the window's frame is known, unless it was given
    // another size before.
    bool placedWithFrame = false;
    QSize fittedSize;
};
