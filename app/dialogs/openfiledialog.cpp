#include "app/dialogs/openfiledialog.h"

#include "app/accessibility/announcement.h"
#include "app/widgets/choicebox.h"
#include "app/widgets/screenfit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>

namespace {

// "Vindoro data (*.vindoro)" gives "*.vindoro".
QStringList patternsOf(const QString &filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {QStringLiteral("*")};
    return filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// The file system model's column of the files' kinds.
constexpr int TYPE_COLUMN = 2;

// The shown folder's entries as a list: a folder among them is entered, not
// expanded, and so is not "collapsed" to assistive technology either.

class FolderEntries : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    bool hasChildren(const QModelIndex &parent) const override { return !parent.isValid() || parent == shownFolder; }

    // The kind as this program knows it: an export is not "plain text",
    // and a folder is called as the dialog's messages call it.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == TYPE_COLUMN) {
            const auto *files = static_cast<const QFileSystemModel *>(sourceModel());
            const QModelIndex source = mapToSource(index);
            if (files->isDir(source))
                return folderWord;
            // The name is the first column's text.
            if (files->fileName(source.siblingAtColumn(0)).endsWith(QLatin1String(".vindoro"), Qt::CaseInsensitive))
                return exportWord;
        }
        return QIdentityProxyModel::data(index, role);
    }

    QPersistentModelIndex shownFolder;
    QString folderWord;
    QString exportWord;
};

OpenFileDialog::OpenFileDialog(const QString &startFolder, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Open Vindoro file"));

    model = new QFileSystemModel(this);
    model->setReadOnly(true);
    model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
    // Files of another kind are left out, not shown greyed.
    model->setNameFilterDisables(false);

    auto *upButton = new QPushButton(tr("&Up"), this);
    upButton->setObjectName(QStringLiteral("upButton"));
    // The standard places that exist here; the home folder always does.
    const struct {
        QString name;
        QStandardPaths::StandardLocation location;
    } standardPlaces[] = {{tr("&Downloads"), QStandardPaths::DownloadLocation},
                          {tr("Docu&ments"), QStandardPaths::DocumentsLocation},
                          {tr("Des&ktop"), QStandardPaths::DesktopLocation},
                          {tr("&Home"), QStandardPaths::HomeLocation}};
    QList<QPushButton *> placeButtons{upButton};
    for (const auto &place : standardPlaces) {
        const QString path = QStandardPaths::writableLocation(place.location);
        const bool home = place.location == QStandardPaths::HomeLocation;
        if (path.isEmpty() || !QFileInfo(path).isDir() || (!home && QDir(path) == QDir::home()))
            continue;
        auto *button = new QPushButton(place.name, this);
        connect(button, &QPushButton::clicked, this, [this, path] { showFolder(path); });
        placeButtons << button;
    }
    for (QPushButton *button : std::as_const(placeButtons))
        button->setAutoDefault(false);
    folderLine = new QLabel(this);
    folderLine->setObjectName(QStringLiteral("folderLine"));
    folderLine->setTextFormat(Qt::PlainText);
    folderLine->setWordWrap(true);
    auto *places = new QHBoxLayout;
    for (QPushButton *button : std::as_const(placeButtons))
        places->addWidget(button);
    places->addWidget(folderLine, 1);

    view = new QTreeView(this);
    view->setObjectName(QStringLiteral("files"));
    view->setAccessibleName(tr("Files and folders"));
    entries = new FolderEntries(this);
    entries->setSourceModel(model);
    //: The kind of a folder in the open dialog's list.
    entries->folderWord = tr("Folder");
    //: The kind of a .vindoro file in the open dialog's list.
    entries->exportWord = tr("Vindoro export");
    view->setModel(entries);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setSortingEnabled(true);
    view->sortByColumn(0, Qt::AscendingOrder);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setDragEnabled(false);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->header()->setStretchLastSection(false);
    // Return in the list opens what it has: a folder, or the file.
    view->installEventFilter(this);

    field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("pathField"));
    filterBox = new ChoiceBox(this);
    filterBox->setObjectName(QStringLiteral("filterBox"));
    filterBox->addItems(tr("Vindoro data (*.vindoro);;All files (*)").split(QStringLiteral(";;")));
    // Heard with its choice, as the zoom box is.
    auto nameFilterBox = [this] {
        //: The open dialog's type box as a screen reader says it; %1 is the chosen type.
        filterBox->setAccessibleName(tr("Files of type: %1").arg(filterBox->currentText()));
    };
    nameFilterBox();
    connect(filterBox, &QComboBox::currentIndexChanged, this, [this, nameFilterBox] {
        nameFilterBox();
        announceFocused(filterBox);
    });
    problemLine = new QLabel(this);
    problemLine->setObjectName(QStringLiteral("problemLine"));
    problemLine->setWordWrap(true);
    problemLine->setVisible(false);
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(tr("File &name or path:"), field);
    form->addRow(tr("Files of &type:"), filterBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &OpenFileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(places);
    layout->addWidget(view, 1);
    layout->addLayout(form);
    layout->addWidget(problemLine);
    layout->addWidget(buttons);

    connect(upButton, &QPushButton::clicked, this, &OpenFileDialog::goUp);
    connect(view, &QTreeView::activated, this, &OpenFileDialog::activated);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &shown) {
        const QModelIndex index = entries->mapToSource(shown);
        if (!index.isValid())
            return;
        // The name field and the message are about what is selected now.
        field->setText(model->isDir(index) ? QString() : model->fileName(index));
        problemLine->setVisible(false);
    });
    connect(filterBox, &QComboBox::currentIndexChanged, this, &OpenFileDialog::filterChosen);
    connect(field, &QLineEdit::textEdited, this, [this] { problemLine->setVisible(false); });

    filterChosen(0);
    if (!showFolder(startFolder))
        showFolder(QDir::homePath());
    field->setFocus();
    // Never larger than the screen's free area, at every scale.
    fitOnScreen(this, QSize(720, 480));

    // Up as other file dialogs go up: Alt+Up anywhere, Backspace in the list.
    auto *up = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this);
    connect(up, &QShortcut::activated, this, &OpenFileDialog::goUp);
    // Hidden files and folders shown or not, as in the desktop's dialogs.
    auto *hidden = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(hidden, &QShortcut::activated, this, [this] { model->setFilter(model->filter() ^ QDir::Hidden); });
}

void OpenFileDialog::goUp()
{
    QDir above(current);
    if (above.cdUp())
        showFolder(above.absolutePath());
}

QString OpenFileDialog::ask(QWidget *parent, const QString &startFolder)
{
    // The last folder shown, for the rest of the run: kept in memory only.
    static QString lastFolder;
    OpenFileDialog dialog(lastFolder.isEmpty() ? startFolder : lastFolder, parent);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    lastFolder = dialog.folder();
    return chosen ? dialog.chosenFile() : QString();
}

bool OpenFileDialog::showFolder(const QString &path)
{
    const QFileInfo folderInfo(path);
    if (path.isEmpty() || !folderInfo.isDir() || !folderInfo.isReadable()) {
        say(tr("The folder \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    current = folderInfo.absoluteFilePath();
    const QModelIndex root = entries->mapFromSource(model->setRootPath(current));
    entries->shownFolder = root;
    view->setRootIndex(root);
    folderLine->setText(QDir::toNativeSeparators(current));
    // A name typed or chosen in the last folder is not one of this one.
    field->clear();
    const QString where = tr("In %1").arg(QDir::toNativeSeparators(current));
    view->setAccessibleDescription(where);
    field->setAccessibleDescription(where);
    problemLine->setVisible(false);
    // The new folder is said where the keyboard is, the list or the name.
    for (QWidget *shown : {static_cast<QWidget *>(view), static_cast<QWidget *>(field)})
        announceFocused(shown);
    return true;
}

void OpenFileDialog::filterChosen(int index)
{
    model->setNameFilters(patternsOf(filterBox->itemText(std::max(index, 0))));
}

QString OpenFileDialog::typedPath() const
{
    QString typed = field->text().trimmed();
    // A path pasted from a file manager or a browser's address bar.
    if (typed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(typed);
        if (url.isLocalFile())
            typed = url.toLocalFile();
    }
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    return QDir::cleanPath(QDir(current).absoluteFilePath(QDir::fromNativeSeparators(typed)));
}

bool OpenFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            activated(view->currentIndex());
            return true;
        }
        if (key == Qt::Key_Backspace) {
            goUp();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OpenFileDialog::activated(const QModelIndex &shown)
{
    const QModelIndex index = entries->mapToSource(shown);
    if (!index.isValid())
        return;
    if (model->isDir(index)) {
        showFolder(model->filePath(index));
        return;
    }
    field->setText(model->fileName(index));
    accept();
}

// Return or Open: a folder typed or selected is shown, a file is chosen; a
// name that is neither is said, and the dialog stays.
void OpenFileDialog::accept()
{
    if (field->text().trimmed().isEmpty()) {
        // Open on a folder chosen in the list enters it.
        const QModelIndex selected = entries->mapToSource(view->currentIndex());
        if (selected.isValid() && model->isDir(selected) && view->selectionModel()->isSelected(view->currentIndex())) {
            showFolder(model->filePath(selected));
            return;
        }
        say(tr("Type the name of a file, or choose one in the list."));
        return;
    }
    const QFileInfo typed(typedPath());
    if (typed.isDir()) {
        showFolder(typed.absoluteFilePath());
        return;
    }
    if (!typed.exists()) {
        say(tr("There is no file \"%1\".").arg(QDir::toNativeSeparators(typed.absoluteFilePath())));
        return;
    }
    chosen = typed.absoluteFilePath();
    QDialog::accept();
}

void OpenFileDialog::say(const QString &problem)
{
    problemLine->setText(problem);
    problemLine->setVisible(true);
    // Also for a screen reader: on the field, with the keyboard there.
    field->setAccessibleDescription(problem);
    field->setFocus();
    announceFocused(field);
}

#include "openfiledialog.moc"
