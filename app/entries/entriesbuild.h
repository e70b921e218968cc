#pragma once

#include "data/exportdata.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class EntriesFilter;
class QTabWidget;
class QTableView;
struct EntriesColumn;
struct EntriesTexts;

// Builds the Entries tables of the shown data a step at a time, so that a
// long export never keeps the window from answering: every step is short,
// and the tables join the page only once they are sized, measured and
// sorted. Their rows are read from the records as they are shown, so the
// data must stay as it is as long as the tables do.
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
    struct StampColumns;
    // The steps of one table, which shows newest first by its day column.
    void plan(const QString &name, const QList<EntriesColumn> &columns, int records, bool notes, int dayColumn);
    [[nodiscard]] StampColumns stampColumns(const std::function<const QDateTime &(int)> &stamp) const;
    void planMoods();
    void planTriggers();
    void planActivities();
    void planRoutines();
    bool finish();
    bool sortNewestFirst(QTableView *table, int dayColumn);

    struct Built {
        QPointer<QTableView> table;
        QString name;
        int dayColumn = 0;
    };

    const ExportData &data;
    QTabWidget *tables;
    EntriesFilter *filter;
    std::function<void(const QString &, const QString &)> readWholeText;
    // The shown texts the cells share, kept as long as a table of them is.
    std::shared_ptr<EntriesTexts> texts;
    std::vector<Built> made;
    // Each step returns whether it is done; one not done is called again.
    std::vector<std::function<bool(const QDeadlineTimer &)>> steps;
    size_t next = 0;
};
