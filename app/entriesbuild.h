#pragma once

#include "data/exportdata.h"
#include "data/textpool.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class EntriesFilter;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QVariant;

// Builds the Entries tables of the shown data a slice at a time, so that a
// long export's hundreds of thousands of cells never keep the window from
// answering: every step is short, and the tables join the page only once
// they are whole, sorted and measured. The data must stay as it is until the
// build is done or gone.
class EntriesBuild
{
    Q_DECLARE_TR_FUNCTIONS(EntriesBuild)

public:
    EntriesBuild(const ExportData &shown, QTabWidget *shownTables, EntriesFilter *tablesFilter,
                 std::function<void(const QString &title, const QString &text)> readWhole);
    ~EntriesBuild();
    EntriesBuild(const EntriesBuild &) = delete;
    EntriesBuild &operator=(const EntriesBuild &) = delete;

    // Goes on with the build until the deadline passed or all is done (true).
    [[nodiscard]] bool buildSome(const QDeadlineTimer &deadline);

private:
    [[nodiscard]] static QTableWidget *createTable(const QStringList &headers);
    [[nodiscard]] static QTableWidgetItem *makeCell(const QVariant &display, const QVariant &sortKey = QVariant());
    [[nodiscard]] QTableWidgetItem *noteCell(const QString &notes);
    [[nodiscard]] const QString &percentCell(int value);
    [[nodiscard]] const QString &shortTime(const QDateTime &stamp);
    [[nodiscard]] const QString &number(int value);
    [[nodiscard]] const QString &emotionName(int emotion);

    void plan(QTableWidget *table, const QString &name, int rows, bool notes, const std::function<void(int)> &fillRow);
    void planMoods();
    void planTriggers();
    void planActivities();
    void planRoutines();
    bool finish();
    bool sortNewestFirst(QTableWidget *table);

    struct Built {
        QPointer<QTableWidget> table;
        QString name;
    };

    const ExportData &data;
    QTabWidget *tables;
    EntriesFilter *filter;
    std::function<void(const QString &, const QString &)> readWholeText;
    const QLocale locale;
    TextPool pool;
    const QString yes;
    const QString no;
    QHash<int, QString> percents;
    QHash<int, QString> times;
    QHash<int, QString> numbers;
    QHash<int, QString> emotions;
    QString minutes;
    std::vector<Built> made;
    // Each step returns whether it is done; one not done is called again.
    std::vector<std::function<bool(const QDeadlineTimer &)>> steps;
    size_t next = 0;
};
