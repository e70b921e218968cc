#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringMatcher>
#include <QTimer>

class QDeadlineTimer;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

// The filter of the Entries page: a field above the tables and a line that
// counts the rows that match. Typing shows only the rows of the current table
// that hold the text where a word starts in any of their cells (as the entry
// holds it, not as the cell shows it), whatever its case and its accents
// ("cafe" finds "Café", "strasse" "Straße"); the other table keeps the filter when it is
// shown. Rows are hidden, never moved, so the sort, the fitted heights and the
// cells' whole texts stay as they are.
class EntriesFilter : public QObject
{
    Q_OBJECT

public:
    explicit EntriesFilter(QTabWidget *tables);

    [[nodiscard]] QLineEdit *field() const { return input; }
    [[nodiscard]] QLabel *countLine() const { return count; }
    [[nodiscard]] QWidget *bar() const { return container; }

    // Applies the current text to the current table now.
    void apply();
    // The tables were built anew; what was known of the old ones goes.
    void tablesRebuilt();

    // A text as the filter compares it: case folded fully ("ß" as "ss"),
    // accents dropped.
    [[nodiscard]] static QString folded(const QString &text);
    // Whether the folded needle is in the folded text where a word starts
    // (or anywhere, for a needle that does not start with a letter or digit).
    [[nodiscard]] static bool matchesAtWordStart(const QString &text, const QString &needle,
                                                 const QStringMatcher &matcher);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    [[nodiscard]] QString everyEntryShown() const;
    // Each row's shown texts, folded and joined, by the row's record, so
    // that a sort, which moves the rows, changes nothing of it; read from
    // the rows on, until done or the deadline has passed.
    using RowTexts = QHash<int, QString>;
    struct Reading {
        RowTexts texts;
        int nextRow = 0;
        bool complete = false;
        QHash<QString, QString> foldedTexts;
        QHash<qint64, QString> days;
    };
    bool readSome(QTableView *table, const QDeadlineTimer &deadline);
    void watch(QTableView *table);
    void readAhead();

    QTabWidget *tables;
    QWidget *container = nullptr;
    QLineEdit *input = nullptr;
    QLabel *count = nullptr;
    QHash<QTableView *, Reading> known;
    QHash<QTableView *, QString> appliedText;
    QSet<QTableView *> watched;
    QTimer ahead;
    QTimer pause;
    QTimer unread;
};
