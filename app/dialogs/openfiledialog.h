#pragma once

#include <QDialog>
#include <QString>

class ChoiceBox;
class FolderListing;
class QCompleter;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTreeView;

// The program's own dialog for choosing the file to open. It reads folders
// and nothing else: it offers no new folder, no renaming and no deleting,
// and, unlike the toolkit's and the desktop's dialogs, it keeps no history,
// last folder or recent files anywhere (the last folder is remembered in
// memory for the rest of the run). A path can be typed or pasted whole, as
// a file:// URL too, and a typed name is completed from the folder's
// entries; Alt+Up and Backspace go up, Ctrl+H shows hidden files. Besides
// the standard places it offers the removable media mounted.
class OpenFileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OpenFileDialog(const QString &startFolder, QWidget *parent = nullptr);

    // The chosen file, or nothing when cancelled.
    [[nodiscard]] static QString ask(QWidget *parent, const QString &startFolder);
    [[nodiscard]] QString chosenFile() const { return chosen; }
    [[nodiscard]] QString folder() const { return current; }
    // Shows the folder; false (and said in the dialog) where it cannot be read.
    bool showFolder(const QString &path);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activated(const QModelIndex &shown);
    void goUp();
    void filterChosen(int index);
    void addPlaces(QLayout *places);
    // Keeps the entry the keyboard was on when the folder is read again.
    void rememberCurrent();
    void restoreCurrent();
    // What the field holds, as a path: relative to the shown folder, "~"
    // for the home folder.
    [[nodiscard]] QString typedPath() const;
    void say(const QString &problem);

    FolderListing *listing = nullptr;
    QCompleter *completer = nullptr;
    QTreeView *view = nullptr;
    QLineEdit *field = nullptr;
    ChoiceBox *filterBox = nullptr;
    QLabel *folderLine = nullptr;
    QLabel *problemLine = nullptr;
    QString current;
    QString chosen;
    QString currentBeforeReading;
    bool restoring = false;
};
