#pragma once

#include <QList>
#include <QString>
#include <QTextBrowser>

class QUrl;

// A report or a text to read: nothing in it can be changed, selected or
// copied, while it is read with the keys as a document is, line by line with
// a caret (which a screen reader follows), its links reached with Tab and
// opened with Return or a click.
class ReadingView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit ReadingView(QWidget *parent = nullptr);

    struct Link {
        int start = 0;
        int end = 0;
        QString href;
        QString text;
    };

    // The text as assistive technology reads it, one character for each
    // position of the document: a table's cells apart by tabs, its rows,
    // headings and paragraphs on lines of their own.
    [[nodiscard]] const QString &spokenText() const;
    // A piece of the document's text with the document's own marks (of
    // paragraphs, frames, objects) as the spoken text has them, character
    // for character.
    [[nodiscard]] static QString spokenCharacters(QString text);
    // The positions [start, end) of the line at a position: a row of a table
    // whole, else the line as laid out, with the line break that ends it.
    [[nodiscard]] std::pair<int, int> lineAt(int position) const;
    [[nodiscard]] const QList<Link> &links() const;
    // The link the keyboard is on (reached with Tab), or -1.
    [[nodiscard]] int focusedLink() const;
    // Changes with every new content, so that what was derived from the old
    // one can tell.
    [[nodiscard]] int contentVersion() const { return version; }
    void openLink(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void contentChanged();
    void followLinkFocus();

    int version = 0;
    mutable bool derivedStale = true;
    mutable QString spoken;
    mutable QList<Link> linkList;
};
