/*
 * Reads one folder into a list of entries and serves it as a sorted table model. A change of
 * folder, patterns or hidden setting, or a signal from the watcher, leads to reread(), which
 * replaces all the entries inside a model reset. A click on a header goes to sort() instead, which
 * only reorders them and keeps persistent indexes on their entries. The chosen column and order
 * are stored, so that a new reading is sorted the same way.
 */
#include "app/dialogs/folderlisting.h"

#include "analysis/dates.h"
#include "app/platform/filenames.h"

#include <QCollator>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>

#include <algorithm>

FolderListing::FolderListing(QObject *parent)
    : QAbstractTableModel(parent)
{
    const QFileIconProvider icons;
    folderIcon = icons.icon(QFileIconProvider::Folder);
    fileIcon = icons.icon(QFileIconProvider::File);
    // A file saved or removed while the dialog is open appears or goes.
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &FolderListing::reread);
}

bool FolderListing::setFolder(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    // One folder is watched at a time. It is removed by the same absolute path that was added; the
    // first call has none to remove.
    if (!shownFolder.isEmpty())
        watcher.removePath(shownFolder);
    shownFolder = info.absoluteFilePath();
    watcher.addPath(shownFolder);
    reread();
    return true;
}

void FolderListing::setPatterns(const QStringList &chosen)
{
    patterns = chosen;
    reread();
}

void FolderListing::setHiddenShown(bool shown)
{
    hidden = shown;
    reread();
}

// A full reset, so views lose their current row and selection. The entries are replaced only after
// beginResetModel() has signalled, so a listener can still ask pathOf() for an old row and find
// that path again afterwards.
void FolderListing::reread()
{
    beginResetModel();
    entries = shownFolder.isEmpty() ? QList<Entry>() : read();
    sortEntries();
    endResetModel();
}

// Collects the entries in two passes, first those QDir lists, then those it skips. The patterns
// apply to files only, so folders stay reachable under any filter; with no patterns at all, only
// folders are listed.
QList<FolderListing::Entry> FolderListing::read() const
{
    QList<Entry> found;
    const QDir dir(shownFolder);
    QDir::Filters filter = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
    if (hidden)
        filter |= QDir::Hidden;
    // QDir::match ignores case, so "*.vindoro" also takes "Trip.VINDORO".
    const auto matches = [this](const QString &name) {
        return std::any_of(patterns.cbegin(), patterns.cend(),
                           [&name](const QString &pattern) { return QDir::match(pattern, name); });
    };
    const QMimeDatabase kinds;
    for (const QFileInfo &info : dir.entryInfoList(filter)) {
        const bool folder = info.isDir();
        if (!folder && !matches(info.fileName()))
            continue;
        Entry entry;
        entry.name = info.fileName();
        entry.path = info.absoluteFilePath();
        entry.folder = folder;
        entry.size = folder ? 0 : info.size();
        entry.modified = info.lastModified();
        // The kind stays empty for a name ending in .vindoro, and kindOf() then answers with
        // exportWord. MatchExtension goes by the name alone, so no file is opened just to be
        // listed.
        if (!folder && !entry.name.endsWith(QLatin1String(".vindoro"), Qt::CaseInsensitive))
            entry.kind = kinds.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
        found.append(entry);
    }
    for (const SkippedEntry &skipped : entriesTheToolkitSkips(shownFolder, hidden)) {
        // Matched as it reads: a pattern is no place for its bytes.
        if (!skipped.folder && !matches(readableFileName(skipped.name)))
            continue;
        Entry entry;
        entry.name = skipped.name;
        entry.path = dir.filePath(skipped.name);
        entry.folder = skipped.folder;
        entry.size = skipped.size;
        entry.modified = skipped.modified;
        found.append(entry);
    }
    // The readable name is what is shown, sorted and completed; the name and path keep the form
    // that reaches the file.
    for (Entry &entry : found)
        entry.shownName = readableFileName(entry.name);
    return found;
}

void FolderListing::sortEntries()
{
    // Numeric mode compares runs of digits as numbers: "file2" comes before "file10".
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const int column = sortColumn;
    const bool ascending = sortOrder == Qt::AscendingOrder;
    // Folders first, as in the desktop's dialogs, whichever the order.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.folder != b.folder)
            return a.folder;
        int order = 0;
        switch (column) {
        // Folders all have size 0, so among themselves they fall through to the order by name.
        case SizeColumn:
            order = a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
            break;
        case KindColumn:
            order = collator.compare(kindOf(a), kindOf(b));
            break;
        case ModifiedColumn:
            order = a.modified < b.modified ? -1 : b.modified < a.modified ? 1 : 0;
            break;
        default:
            break;
        }
        // Equal values are ordered by name, as are the name column itself and any column not
        // handled above. The direction applies here too: two files of one size, "a" and "b", read
        // b, a when descending.
        if (order == 0)
            order = collator.compare(a.shownName, b.shownName);
        // Descending tests for greater, not for "not less": equal entries must compare false both
        // ways, or the sort has no valid ordering to work with.
        return ascending ? order < 0 : order > 0;
    });
}

// Reorders the rows without a reset, so a view keeps its current row and selection. Persistent
// indexes have to be moved by hand between the two layout signals.
void FolderListing::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the first signal, since selection models and views may create their persistent
    // indexes in answer to it. The paths are noted before sorting, while the old row numbers still
    // hold.
    const QModelIndexList before = persistentIndexList();
    QStringList pathsBefore;
    for (const QModelIndex &index : before)
        pathsBefore << pathOf(index.row());
    sortEntries();
    QModelIndexList after;
    // Each index follows its path and keeps its column: if the entry at row 0 moves to row 3, the
    // index (0, 1) becomes (3, 1).
    for (qsizetype i = 0; i < before.size(); ++i) {
        int row = -1;
        for (int r = 0; r < int(entries.size()) && row < 0; ++r) {
            if (entries.at(r).path == pathsBefore.at(i))
                row = r;
        }
        after << (row < 0 ? QModelIndex() : index(row, before.at(i).column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// A row out of range, such as the -1 of an invalid index, gives an empty path here and false in
// isFolder().
QString FolderListing::pathOf(int row) const
{
    return row >= 0 && row < entries.size() ? entries.at(row).path : QString();
}

bool FolderListing::isFolder(int row) const
{
    return row >= 0 && row < entries.size() && entries.at(row).folder;
}

// Matches the whole name, case included, in its readable or its stored form. Where two entries
// read alike, the first in the current sort order is returned.
int FolderListing::rowNamed(const QString &name) const
{
    for (int row = 0; row < int(entries.size()); ++row) {
        if (entries.at(row).shownName == name || entries.at(row).name == name)
            return row;
    }
    return -1;
}

// The rows come in the current sort order, folders included. An empty start matches every row.
QList<int> FolderListing::rowsBeginning(const QString &start) const
{
    QList<int> rows;
    for (int row = 0; row < int(entries.size()); ++row) {
        if (entries.at(row).shownName.startsWith(start, Qt::CaseInsensitive))
            rows << row;
    }
    return rows;
}

// A valid parent has no rows, which keeps the table flat for a tree view that asks each row for
// its children.
int FolderListing::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries.size());
}

int FolderListing::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FolderListing::kindOf(const Entry &entry) const
{
    if (entry.folder)
        return folderWord;
    return entry.kind.isEmpty() ? exportWord : entry.kind;
}

QVariant FolderListing::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return {};
    const Entry &entry = entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: // what a completion of a typed name puts in the field
        switch (index.column()) {
        case NameColumn:
            return entry.shownName;
        case SizeColumn:
            return entry.folder ? QString() : QLocale().formattedDataSize(entry.size);
        case KindColumn:
            return kindOf(entry);
        case ModifiedColumn: {
            const QDateTime local = entry.modified.toLocalTime();
            return Analysis::shortDate(local.date()) + QLatin1Char(' ')
                   + QLocale().toString(local.time(), QLocale::ShortFormat);
        }
        default:
            return {};
        }
    case Qt::DecorationRole:
        if (index.column() == NameColumn)
            return entry.folder ? folderIcon : fileIcon;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
        return {};
    // The path and the folder flag are the same for every column of a row.
    case PathRole:
        return entry.path;
    case FolderRole:
        return entry.folder;
    default:
        return {};
    }
}

QVariant FolderListing::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case SizeColumn:
        return tr("Size");
    case KindColumn:
        return tr("Type");
    case ModifiedColumn:
        return tr("Date Modified");
    default:
        return {};
    }
}
