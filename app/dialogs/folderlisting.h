#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

// One folder's entries for the open dialog: its folders and the files that
// match the chosen patterns, as a flat table that is only read. Unlike the
// toolkit's file system model it also lists names that are not UTF-8 (see
// app/platform/filenames.h), each entry keeping the path that opens it. The
// folder is watched, and read again when it changes.
class FolderListing : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, SizeColumn, KindColumn, ModifiedColumn, ColumnCount };
    enum Role {
        PathRole = Qt::UserRole + 1, // the path that opens the entry
        FolderRole,                  // whether it is a folder
    };

    explicit FolderListing(QObject *parent = nullptr);

    // Lists the folder; false (the listing unchanged) where it cannot be read.
    [[nodiscard]] bool setFolder(const QString &path);
    [[nodiscard]] QString folder() const { return shownFolder; }
    void setPatterns(const QStringList &patterns);
    void setHiddenShown(bool shown);
    [[nodiscard]] bool hiddenShown() const { return hidden; }

    [[nodiscard]] QString pathOf(int row) const;
    [[nodiscard]] bool isFolder(int row) const;
    // The row whose name reads as `name`, or -1.
    [[nodiscard]] int rowNamed(const QString &name) const;
    // The rows whose names begin with `start`, in any case.
    [[nodiscard]] QList<int> rowsBeginning(const QString &start) const;

    // How the kind of a folder and of an export are called.
    QString folderWord;
    QString exportWord;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    struct Entry {
        QString name; // as the file system has it
        QString shownName;
        QString path;
        QString kind; // of a file that is no export
        bool folder = false;
        qint64 size = 0;
        QDateTime modified;
    };

    void reread();
    [[nodiscard]] QList<Entry> read() const;
    void sortEntries();
    [[nodiscard]] QString kindOf(const Entry &entry) const;

    QString shownFolder;
    QStringList patterns{QStringLiteral("*")};
    bool hidden = false;
    QList<Entry> entries;
    QFileSystemWatcher watcher;
    int sortColumn = NameColumn;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QIcon folderIcon;
    QIcon fileIcon;
};
