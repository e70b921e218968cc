// The program's own open dialog as people use the desktop's: its folder and
// places, the name field, completion, hidden files, names that are not
// UTF-8, and unique mnemonics in both languages.

#include "app/dialogs/folderlisting.h"
#include "app/dialogs/gotodatedialog.h"
#include "app/dialogs/openfiledialog.h"
#include "app/dialogs/shortcutswindow.h"
#include "app/dialogs/textreader.h"
#include "app/platform/filenames.h"
#include "app/platform/platform.h"
#include "app/window/filereading.h"
#include "support/warnings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The names the open dialog's list shows for its folder, sorted.
QStringList shownNames(const QTreeView *view)
{
    QStringList names;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

// Sub-folders and empty files in the folder, for the dialog to show.
[[nodiscard]] bool makeEntries(const QDir &root, const QStringList &folders, const QStringList &files)
{
    for (const QString &folder : folders) {
        if (!root.mkpath(folder))
            return false;
    }
    for (const QString &name : files) {
        QFile file(root.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

} // namespace

class TestOpenDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnToolkitWarnings(); }
    void openDialog();
    void openDialogAsPeopleExpect();
    void typedNamesCompleted();
    void fileNameBytes_data();
    void fileNameBytes();
    void namesThatAreNotUtf8();
    void removableMediaPlaces_data();
    void removableMediaPlaces();
    void mnemonicsUnique_data();
    void mnemonicsUnique();
};

void TestOpenDialog::openDialog()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir root(folder.path());
    QVERIFY(makeEntries(root, {u"inner/deeper"_s}, {u"kim.vindoro"_s, u"notes.txt"_s, u"inner/alex.vindoro"_s}));
    OpenFileDialog dialog(root.filePath(u"inner"_s));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *field = dialog.findChild<QLineEdit *>(u"pathField"_s);
    auto *view = dialog.findChild<QTreeView *>(u"files"_s);
    QVERIFY(dialog.findChild<FolderListing *>());
    QAbstractItemModel *model = view->model();
    QCOMPARE(QApplication::focusWidget(), field);
    auto shown = [view] { return shownNames(view); };
    QTRY_COMPARE(shown(), (QStringList{u"alex.vindoro"_s, u"deeper"_s}));
    // A folder is a row to enter, not a branch to expand: assistive
    // technology hears no "collapsed".
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        QVERIFY(!model->hasChildren(model->index(row, 0, view->rootIndex())));

    // A file saved into the folder meanwhile appears.
    {
        QFile later(root.filePath(u"inner/later.vindoro"_s));
        QVERIFY(later.open(QIODevice::WriteOnly));
    }
    QTRY_COMPARE(shown(), (QStringList{u"alex.vindoro"_s, u"deeper"_s, u"later.vindoro"_s}));

    dialog.findChild<QPushButton *>()->click(); // Up, the first button
    QCOMPARE(dialog.folder(), root.absolutePath());
    QTRY_COMPARE(shown(), (QStringList{u"inner"_s, u"kim.vindoro"_s}));
    dialog.findChild<QComboBox *>(u"filterBox"_s)->setCurrentIndex(1);
    QTRY_COMPARE(shown(), (QStringList{u"inner"_s, u"kim.vindoro"_s, u"notes.txt"_s}));

    auto *problem = dialog.findChild<QLabel *>(u"problemLine"_s);
    field->setText(u"missing.vindoro"_s);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QVERIFY2(problem->isVisible() && problem->text().contains(u"missing.vindoro"_s), qPrintable(problem->text()));
    QCOMPARE(field->accessibleDescription(), problem->text());

    field->setText(u"inner/deeper"_s);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.folder(), root.filePath(u"inner/deeper"_s));
    QCOMPARE(field->text(), QString());

    field->setText(u"../alex.vindoro"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenFile(), root.filePath(u"inner/alex.vindoro"_s));

    OpenFileDialog whole(QStringLiteral("/nonexistent/folder"));
    QCOMPARE(whole.folder(), QDir::homePath());
    whole.findChild<QLineEdit *>(u"pathField"_s)->setText(root.filePath(u"kim.vindoro"_s));
    whole.accept();
    QCOMPARE(whole.chosenFile(), root.filePath(u"kim.vindoro"_s));
}

// What people know from other file dialogs: Backspace and Alt+Up go up, a
// pasted file:// URL opens, Ctrl+H shows hidden files, the name field and
// the message are about what is selected now, Open on a folder enters it,
// an export is called one, and the dialog fits the screen.
void TestOpenDialog::openDialogAsPeopleExpect()
{
    QTemporaryDir folder;
    const QDir root(folder.path());
    QVERIFY(makeEntries(root, {u"inner"_s}, {u"kim.vindoro"_s, u".hidden.vindoro"_s, u"inner/alex.vindoro"_s}));
    OpenFileDialog dialog(root.filePath(u"inner"_s));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(screen.contains(dialog.frameGeometry()) || dialog.width() <= screen.width(),
             qPrintable(u"%1x%2"_s.arg(dialog.width()).arg(dialog.height())));
    auto *field = dialog.findChild<QLineEdit *>(u"pathField"_s);
    auto *view = dialog.findChild<QTreeView *>(u"files"_s);
    QAbstractItemModel *model = view->model();
    auto names = [view] { return shownNames(view); };
    auto row = [&](const QString &name) {
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            if (model->index(r, 0, view->rootIndex()).data().toString() == name)
                return r;
        }
        return -1;
    };

    field->setText(u"stale.vindoro"_s);
    QTest::keyClick(field, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(dialog.folder(), root.absolutePath());
    QCOMPARE(field->text(), QString()); // nothing of the last folder stays
    QTRY_COMPARE(names(), (QStringList{u"inner"_s, u"kim.vindoro"_s}));
    QCOMPARE(model->index(row(u"kim.vindoro"_s), 2, view->rootIndex()).data().toString(), u"Vindoro export"_s);
    QCOMPARE(model->index(row(u"inner"_s), 2, view->rootIndex()).data().toString(), u"Folder"_s);

    QTest::keyClick(view, Qt::Key_H, Qt::ControlModifier);
    QTRY_COMPARE(names(), (QStringList{u".hidden.vindoro"_s, u"inner"_s, u"kim.vindoro"_s}));
    QTest::keyClick(view, Qt::Key_H, Qt::ControlModifier);
    QTRY_COMPARE(names(), (QStringList{u"inner"_s, u"kim.vindoro"_s}));

    // A file chosen, then a folder: the name goes; Open enters the folder.
    view->setFocus();
    view->setCurrentIndex(model->index(row(u"kim.vindoro"_s), 0, view->rootIndex()));
    QCOMPARE(field->text(), u"kim.vindoro"_s);
    view->setCurrentIndex(model->index(row(u"inner"_s), 0, view->rootIndex()));
    QCOMPARE(field->text(), QString());
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.folder(), root.filePath(u"inner"_s));

    QTRY_VERIFY(model->rowCount(view->rootIndex()) > 0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Backspace);
    QCOMPARE(dialog.folder(), root.absolutePath());

    field->setText(QUrl::fromLocalFile(root.filePath(u"inner/alex.vindoro"_s)).toString());
    dialog.accept();
    QCOMPARE(dialog.chosenFile(), root.filePath(u"inner/alex.vindoro"_s));

    // A typed folder path with its trailing separator is the folder.
    OpenFileDialog typed(root.absolutePath());
    typed.findChild<QLineEdit *>(u"pathField"_s)->setText(u"inner/"_s);
    typed.accept();
    QCOMPARE(typed.folder(), root.filePath(u"inner"_s));
}

// A typed beginning is completed from the folder's entries: in a popup as it
// is typed, and on Return where one entry begins so.
void TestOpenDialog::typedNamesCompleted()
{
    QTemporaryDir folder;
    const QDir root(folder.path());
    QVERIFY(makeEntries(root, {u"Documents of Kim"_s}, {u"demo.vindoro"_s, u"delta.vindoro"_s, u"kim.vindoro"_s}));
    OpenFileDialog dialog(root.absolutePath());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *field = dialog.findChild<QLineEdit *>(u"pathField"_s);
    QCompleter *completer = field->completer();
    QVERIFY(completer);

    QTest::keyClicks(field, u"de"_s);
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList offered;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        offered << completer->completionModel()->index(row, 0).data().toString();
    offered.sort();
    QCOMPARE(offered, (QStringList{u"delta.vindoro"_s, u"demo.vindoro"_s}));
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(field->text(), u"delta.vindoro"_s);
    QTRY_VERIFY(!completer->popup()->isVisible());

    // "de" begins two names: Return offers both and opens neither.
    field->setText(u"de"_s);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QTRY_VERIFY(completer->popup()->isVisible());
    QTest::keyClick(completer->popup(), Qt::Key_Escape);

    field->setText(u"docu"_s); // a folder, in another case
    dialog.accept();
    QCOMPARE(dialog.folder(), root.filePath(u"Documents of Kim"_s));
    QVERIFY(dialog.isVisible());

    QTest::keyClick(field, Qt::Key_Up, Qt::AltModifier);
    field->setText(u"kim"_s);
    dialog.accept();
    QCOMPARE(dialog.chosenFile(), root.filePath(u"kim.vindoro"_s));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // "dem" and Return, the offer still open: the one name begun opens.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->clear();
    QTest::keyClicks(field, u"dem"_s);
    QTRY_VERIFY(completer->popup()->isVisible());
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.chosenFile(), root.filePath(u"demo.vindoro"_s));
}

void TestOpenDialog::fileNameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readable");
    QTest::newRow("ASCII") << QByteArray("kim.vindoro") << u"kim.vindoro"_s;
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                         "e \xf0\x9f\x98\x80.vindoro")
                           << u"Grüße 😀.vindoro"_s;
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.vindoro") << u"caf\ufffd.vindoro"_s;
    QTest::newRow("lone continuation") << QByteArray("a\x80"
                                                     "b")
                                       << u"a\ufffdb"_s;
    QTest::newRow("cut sequence at the end") << QByteArray("a\xe2\x82") << u"a\ufffd\ufffd"_s;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << u"a\ufffd\ufffd"_s;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << u"\ufffd\ufffd\ufffd"_s;
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << u"\ufffd\ufffd\ufffd\ufffd"_s;
    QTest::newRow("every high byte") << [] {
        QByteArray all;
        for (int b = 0x80; b <= 0xFF; ++b)
            all += char(b);
        return all;
    }() << QString(128, QChar::ReplacementCharacter);
}

// Every name's bytes come back as they were; a byte that is no character
// reads as "�" and no other.
void TestOpenDialog::fileNameBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readable);
    const QString name = fileNameFromBytes(bytes);
    QCOMPARE(::fileNameBytes(name), bytes);
    QCOMPARE(readableFileName(name), readable);
    QCOMPARE(name == readable, QString::fromUtf8(bytes).toUtf8() == bytes);
}

// A file whose name is not UTF-8 (written on an old system, unpacked from
// an archive) is listed, opened from the list, from the command line, and
// named in a message that it could not be opened.
void TestOpenDialog::namesThatAreNotUtf8()
{
#ifndef Q_OS_UNIX
    QSKIP("File names are characters here.");
#else
    QTemporaryDir folder;
    const QByteArray name("kim-caf\xe9.vindoro");
    const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "xyz", 3), ssize_t(3));
    ::close(fd);
    QVERIFY2(QDir(folder.path()).entryList(QDir::Files).isEmpty(), "the toolkit lists it after all");

    OpenFileDialog dialog(folder.path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<QTreeView *>(u"files"_s);
    QCOMPARE(shownNames(view), QStringList{u"kim-caf\ufffd.vindoro"_s});
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QCOMPARE(dialog.findChild<QLineEdit *>(u"pathField"_s)->text(), u"kim-caf\ufffd.vindoro"_s);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QByteArray content;
    QCOMPARE(readWholeFile(dialog.chosenFile(), 100, &content), FileRead::Ok);
    QCOMPARE(content, QByteArray("xyz"));

    // From the command line, as the system passes the name.
    QByteArray program("vindoro-viewer");
    QByteArray argument = path;
    char *argv[] = {program.data(), argument.data(), nullptr};
    const QStringList arguments = programArguments(2, argv);
    QCOMPARE(arguments.at(1), dialog.chosenFile());
    QCOMPARE(readWholeFile(arguments.at(1), 100, &content), FileRead::Ok);

    FileProblem problem = FileProblem::None;
    QVERIFY(::unlink(path.constData()) == 0);
    QCOMPARE(readWholeFile(arguments.at(1), 100, &content, &problem), FileRead::Unreadable);
    QCOMPARE(problem, FileProblem::Missing);
    const QString detail = unreadableDetail(arguments.at(1), problem);
    QVERIFY2(detail.startsWith(QDir::toNativeSeparators(folder.path()) + u"/kim-caf\ufffd.vindoro\n"_s),
             qPrintable(detail));
#endif
}

void TestOpenDialog::removableMediaPlaces_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("removable");
#if defined(Q_OS_MACOS)
    QTest::newRow("a stick") << u"/Volumes/STICK"_s << true;
    QTest::newRow("the system") << u"/"_s << false;
    QTest::newRow("inside a volume") << u"/Volumes/STICK/photos"_s << false;
#elif defined(Q_OS_UNIX)
    QTest::newRow("udisks, a user's") << u"/media/kim/STICK"_s << true;
    QTest::newRow("udisks, /run") << u"/run/media/kim/CARD 1"_s << true;
    QTest::newRow("for no user") << u"/media/cdrom"_s << true;
    QTest::newRow("the system") << u"/"_s << false;
    QTest::newRow("home") << u"/home"_s << false;
    QTest::newRow("the folder itself") << u"/media"_s << false;
    QTest::newRow("a user's folder") << u"/run/media/kim"_s << false;
    QTest::newRow("inside a medium") << u"/media/kim/STICK/photos"_s << false;
    QTest::newRow("a runtime folder") << u"/run/user/1000"_s << false;
#endif
}

// The media the desktop mounts are places of the dialog, the system's own
// volumes are not.
void TestOpenDialog::removableMediaPlaces()
{
    QFETCH(QString, root);
    QFETCH(bool, removable);
    QCOMPARE(isRemovableMediaRoot(root), removable);
    // Whatever is mounted here now: each place offered is a medium's root,
    // with a button of its own in the dialog.
    const QList<MediaPlace> media = removableMedia();
    OpenFileDialog dialog(QDir::homePath());
    QCOMPARE(dialog.findChildren<QPushButton *>(u"mediumButton"_s).size(), media.size());
    for (const MediaPlace &medium : media)
        QVERIFY2(isRemovableMediaRoot(medium.path) && !medium.name.isEmpty(), qPrintable(medium.path));
}

void TestOpenDialog::mnemonicsUnique_data()
{
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("German") << true;
}

// Alt with a letter reaches one control in each of the program's own dialogs,
// in both languages.
void TestOpenDialog::mnemonicsUnique()
{
    QFETCH(bool, german);
    QTranslator program;
    QTranslator toolkit;
    if (german) {
        QVERIFY(program.load(u":/viewer/translations/viewer_de.qm"_s));
        QVERIFY(toolkit.load(u":/viewer/translations/qtbase_de.qm"_s));
        QCoreApplication::installTranslator(&program);
        QCoreApplication::installTranslator(&toolkit);
    }
    OpenFileDialog open(QDir::homePath());
    GoToDateDialog goTo(QDate(2026, 3, 1), QDate(2026, 3, 31), QDate(2026, 3, 5));
    ShortcutsWindow keys;
    TextReader reader(u"Notes"_s, u"a text"_s);
    for (QDialog *dialog : {static_cast<QDialog *>(&open), static_cast<QDialog *>(&goTo), static_cast<QDialog *>(&keys),
                            static_cast<QDialog *>(&reader)}) {
        QHash<QChar, QString> taken;
        QStringList texts;
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            texts << button->text();
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->buddy())
                texts << label->text();
        }
        for (const QString &text : std::as_const(texts)) {
            static const QRegularExpression mark(u"(?<!&)&([^&])"_s);
            const QRegularExpressionMatch found = mark.match(text);
            if (!found.hasMatch())
                continue;
            const QChar key = found.captured(1).at(0).toLower();
            QVERIFY2(!taken.contains(key),
                     qPrintable(u"%1: \"%2\" and \"%3\""_s.arg(dialog->windowTitle(), taken.value(key), text)));
            taken.insert(key, text);
        }
    }
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&toolkit);
}

QTEST_MAIN(TestOpenDialog)
#include "test_opendialog.moc"
