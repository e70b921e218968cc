#pragma once

#include "app/entries/slices.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringMatcher>
#include <QTimer>

#include <vector>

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
// shown. The model leaves out the rows that do not match, in the order of the
// sort; the fitted heights and the cells' whole texts stay as they are. A
// long table is read and compared in slices, the keys answered between them.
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
    // Each record's shown texts, folded and joined, by record: read on,
    // until done or the deadline has passed.
    struct Reading {
        std::vector<QString> texts;
        int nextRecord = 0;
        bool complete = false;
        QHash<QString, QString> foldedTexts;
        // A cell's folded text by the number that gives its look, by column.
        QList<QHash<qint64, QString>> byLook;
    };
    bool readSome(QTableView *table, const QDeadlineTimer &deadline);
    [[nodiscard]] QString foldedCell(Reading &reading, const QTableView *table, int record, int column) const;
    void watch(QTableView *table);
    bool readAhead(const QDeadlineTimer &deadline);
    // The records compared with a text typed, a slice at a time.
    struct Matching {
        QTableView *table = nullptr;
        QString needle;
        QString typed;
        std::vector<bool> keep;
        int nextRecord = 0;
        int count = 0;
        bool narrower = false;
    };
    bool matchSome(const QDeadlineTimer &deadline);
    void cancelMatching();
    void showCount(QTableView *table, const QString &typed, int found);

    QTabWidget *tables;
    QWidget *container = nullptr;
    QLineEdit *input = nullptr;
    QLabel *count = nullptr;
    QHash<QTableView *, Reading> known;
    QHash<QTableView *, QString> appliedText;
    QSet<QTableView *> watched;
    Matching matching;
    SlicedJob ahead;
    QTimer pause;
    SlicedJob more;
};
