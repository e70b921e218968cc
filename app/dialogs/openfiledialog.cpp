#include "app/dialogs/openfiledialog.h"

#include "app/accessibility/announcement.h"
#include "app/dialogs/folderlisting.h"
#include "app/platform/platform.h"
#include "app/widgets/choicebox.h"
#include "app/widgets/flowlayout.h"
#include "app/widgets/screenfit.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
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

OpenFileDialog::OpenFileDialog(const QString &startFolder, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Open Vindoro file"));

    // Places in a row that wraps where the dialog is narrow, the folder
    // shown below them.
    auto *places = new FlowLayout(6, 4);
    addPlaces(places);
    folderLine = new QLabel(this);
    folderLine->setObjectName(QStringLiteral("folderLine"));
    folderLine->setTextFormat(Qt::PlainText);
    folderLine->setWordWrap(true);

    listing = new FolderListing(this);
    //: The kind of a folder in the open dialog's list.
    listing->folderWord = tr("Folder");
    //: The kind of a .vindoro file in the open dialog's list.
    listing->exportWord = tr("Vindoro export");
    view = new QTreeView(this);
    view->setObjectName(QStringLiteral("files"));
    view->setAccessibleName(tr("Files and folders"));
    view->setModel(listing);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSortingEnabled(true);
    view->sortByColumn(FolderListing::NameColumn, Qt::AscendingOrder);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setDragEnabled(false);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->header()->setSectionResizeMode(FolderListing::NameColumn, QHeaderView::Stretch);
    view->header()->setStretchLastSection(false);
    // Return in the list opens what it has: a folder, or the file.
    view->installEventFilter(this);
    connect(listing, &QAbstractItemModel::modelAboutToBeReset, this, &OpenFileDialog::rememberCurrent);
    connect(listing, &QAbstractItemModel::modelReset, this, &OpenFileDialog::restoreCurrent);

    field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("pathField"));
    // A typed name completed from the shown folder's entries.
    completer = new QCompleter(listing, this);
    completer->setCompletionColumn(FolderListing::NameColumn);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    field->setCompleter(completer);
    // Return while the completions are offered and none is chosen is Open
    // (which takes the one name begun), not only the end of the offer.
    connect(field, &QLineEdit::returnPressed, this, [this] {
        if (completer->popup()->isVisible() && !completer->popup()->currentIndex().isValid())
            QTimer::singleShot(0, this, &OpenFileDialog::accept);
    });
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
    layout->addWidget(folderLine);
    layout->addWidget(view, 1);
    layout->addLayout(form);
    layout->addWidget(problemLine);
    layout->addWidget(buttons);

    connect(view, &QTreeView::activated, this, &OpenFileDialog::activated);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &shown) {
        if (!shown.isValid() || restoring)
            return;
        // The name field and the message are about what is selected now.
        field->setText(listing->isFolder(shown.row())
                           ? QString()
                           : listing->index(shown.row(), FolderListing::NameColumn).data().toString());
        problemLine->setVisible(false);
    });
    connect(filterBox, &QComboBox::currentIndexChanged, this, &OpenFileDialog::filterChosen);
    connect(field, &QLineEdit::textEdited, this, [this] { problemLine->setVisible(false); });

    filterChosen(0);
    if (!showFolder(startFolder))
        showFolder(QDir::homePath());
    field->setFocus();
    // Never larger than the screen's free area, at every scale.
    fitOnScreenOnceFramed(this, QSize(720, 480));

    // Up as other file dialogs go up: Alt+Up anywhere, Backspace in the list.
    auto *up = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this);
    connect(up, &QShortcut::activated, this, &OpenFileDialog::goUp);
    // Hidden files and folders shown or not, as in the desktop's dialogs.
    auto *hidden = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(hidden, &QShortcut::activated, this, [this] { listing->setHiddenShown(!listing->hiddenShown()); });
}

void OpenFileDialog::addPlaces(QLayout *places)
{
    auto *upButton = new QPushButton(tr("&Up"), this);
    upButton->setObjectName(QStringLiteral("upButton"));
    connect(upButton, &QPushButton::clicked, this, &OpenFileDialog::goUp);
    QList<QPushButton *> buttons{upButton};
    // The standard places that exist here; the home folder always does.
    const struct {
        QString name;
        QStandardPaths::StandardLocation location;
    } standardPlaces[] = {{tr("&Downloads"), QStandardPaths::DownloadLocation},
                          {tr("Docu&ments"), QStandardPaths::DocumentsLocation},
                          {tr("Des&ktop"), QStandardPaths::DesktopLocation},
                          {tr("&Home"), QStandardPaths::HomeLocation}};
    auto addPlace = [this, &buttons](const QString &name, const QString &path) {
        auto *button = new QPushButton(name, this);
        button->setToolTip(QDir::toNativeSeparators(path));
        connect(button, &QPushButton::clicked, this, [this, path] { showFolder(path); });
        buttons << button;
        return button;
    };
    for (const auto &place : standardPlaces) {
        const QString path = QStandardPaths::writableLocation(place.location);
        const bool home = place.location == QStandardPaths::HomeLocation;
        if (path.isEmpty() || !QFileInfo(path).isDir() || (!home && QDir(path) == QDir::home()))
            continue;
        addPlace(place.name, path);
    }
    // A stick or a card the file came on. Its name is the medium's own, so
    // it takes no mnemonic that could clash with the dialog's.
    for (const MediaPlace &medium : removableMedia()) {
        QString name = medium.name;
        QPushButton *button = addPlace(name.replace(QLatin1Char('&'), QLatin1String("&&")), medium.path);
        button->setObjectName(QStringLiteral("mediumButton"));
        //: A removable medium (a USB stick, a card) as a place of the open dialog; %1 is its name.
        button->setAccessibleName(tr("Removable medium %1").arg(medium.name));
    }
    for (QPushButton *button : std::as_const(buttons)) {
        button->setAutoDefault(false);
        places->addWidget(button);
    }
}

void OpenFileDialog::rememberCurrent()
{
    const QModelIndex shown = view->currentIndex();
    currentBeforeReading = shown.isValid() ? listing->pathOf(shown.row()) : QString();
}

// The folder read again (a file came or went, hidden files shown): the entry
// the keyboard was on stays current, and what is typed stays as it is.
void OpenFileDialog::restoreCurrent()
{
    if (currentBeforeReading.isEmpty())
        return;
    for (int row = 0; row < listing->rowCount(); ++row) {
        if (listing->pathOf(row) == currentBeforeReading) {
            restoring = true;
            view->selectionModel()->setCurrentIndex(listing->index(row, FolderListing::NameColumn),
                                                    QItemSelectionModel::NoUpdate);
            restoring = false;
            break;
        }
    }
    currentBeforeReading.clear();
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
    if (!listing->setFolder(folderInfo.absoluteFilePath())) {
        say(tr("The folder \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    current = listing->folder();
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
    listing->setPatterns(patternsOf(filterBox->itemText(std::max(index, 0))));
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
    if (!shown.isValid())
        return;
    if (listing->isFolder(shown.row())) {
        showFolder(listing->pathOf(shown.row()));
        return;
    }
    chosen = listing->pathOf(shown.row());
    QDialog::accept();
}

// Return or Open: a folder typed or selected is shown, a file is chosen; a
// name that is neither is said, and the dialog stays.
void OpenFileDialog::accept()
{
    const QString text = field->text().trimmed();
    if (text.isEmpty()) {
        // Open on a folder chosen in the list enters it.
        const QModelIndex selected = view->currentIndex();
        if (selected.isValid() && listing->isFolder(selected.row()) && view->selectionModel()->isSelected(selected)) {
            showFolder(listing->pathOf(selected.row()));
            return;
        }
        say(tr("Type the name of a file, or choose one in the list."));
        return;
    }
    // An entry by the name the list shows: also one whose bytes are no
    // characters, which no typed path reaches.
    const int named = listing->rowNamed(text);
    if (named >= 0) {
        activated(listing->index(named, FolderListing::NameColumn));
        return;
    }
    const QFileInfo typed(typedPath());
    if (typed.isDir()) {
        showFolder(typed.absoluteFilePath());
        return;
    }
    if (typed.exists()) {
        chosen = typed.absoluteFilePath();
        QDialog::accept();
        return;
    }
    // The beginning of a name: the one entry it begins opens; where several
    // do, they are offered.
    if (!text.contains(QLatin1Char('/')) && !text.contains(QDir::separator())) {
        const QList<int> begun = listing->rowsBeginning(text);
        if (begun.size() == 1) {
            activated(listing->index(begun.first(), FolderListing::NameColumn));
            return;
        }
        if (begun.size() > 1) {
            completer->setCompletionPrefix(text);
            completer->complete();
            return;
        }
    }
    say(tr("There is no file \"%1\".").arg(QDir::toNativeSeparators(typed.absoluteFilePath())));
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
