#include "app/dialogs/openfiledialog.h"

#include "app/accessibility/announcement.h"
#include "app/widgets/choicebox.h"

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
#include <QStandardPaths>
#include <QTreeView>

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

// The shown folder's entries as a list: a folder among them is entered, not
// expanded, and so is not "collapsed" to assistive technology either.
class FolderEntries : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    bool hasChildren(const QModelIndex &parent) const override { return !parent.isValid() || parent == shownFolder; }

    QPersistentModelIndex shownFolder;
};

OpenFileDialog::OpenFileDialog(const QString &startFolder, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Open Vindoro file"));
    resize(720, 480);

    model = new QFileSystemModel(this);
    model->setReadOnly(true);
    model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
    // Files of another kind are left out, not shown greyed.
    model->setNameFilterDisables(false);

    auto *upButton = new QPushButton(tr("&Up"), this);
    auto *downloadsButton = new QPushButton(tr("&Downloads"), this);
    auto *homeButton = new QPushButton(tr("H&ome"), this);
    for (QPushButton *button : {upButton, downloadsButton, homeButton})
        button->setAutoDefault(false);
    folderLine = new QLabel(this);
    folderLine->setObjectName(QStringLiteral("folderLine"));
    folderLine->setTextFormat(Qt::PlainText);
    folderLine->setWordWrap(true);
    auto *places = new QHBoxLayout;
    places->addWidget(upButton);
    places->addWidget(downloadsButton);
    places->addWidget(homeButton);
    places->addWidget(folderLine, 1);

    view = new QTreeView(this);
    view->setObjectName(QStringLiteral("files"));
    view->setAccessibleName(tr("Files and folders"));
    entries = new FolderEntries(this);
    entries->setSourceModel(model);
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

    connect(upButton, &QPushButton::clicked, this, [this] {
        QDir above(current);
        if (above.cdUp())
            showFolder(above.absolutePath());
    });
    connect(downloadsButton, &QPushButton::clicked, this,
            [this] { showFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)); });
    connect(homeButton, &QPushButton::clicked, this,
            [this] { showFolder(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)); });
    connect(view, &QTreeView::activated, this, &OpenFileDialog::activated);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &shown) {
        const QModelIndex index = entries->mapToSource(shown);
        if (index.isValid() && !model->isDir(index))
            field->setText(model->fileName(index));
    });
    connect(filterBox, &QComboBox::currentIndexChanged, this, &OpenFileDialog::filterChosen);
    connect(field, &QLineEdit::textEdited, this, [this] { problemLine->setVisible(false); });

    filterChosen(0);
    if (!showFolder(startFolder))
        showFolder(QDir::homePath());
    field->setFocus();
}

QString OpenFileDialog::ask(QWidget *parent, const QString &startFolder)
{
    OpenFileDialog dialog(startFolder, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFile() : QString();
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
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    return QDir(current).absoluteFilePath(QDir::fromNativeSeparators(typed));
}

bool OpenFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            activated(view->currentIndex());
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
        say(tr("Type the name of a file, or choose one in the list."));
        return;
    }
    const QFileInfo typed(typedPath());
    if (typed.isDir()) {
        if (showFolder(typed.absoluteFilePath()))
            field->clear();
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
