#pragma once

#include <QStackedWidget>

#include <memory>

class ExportData;
class EntriesBuild;
class EntriesFilter;
class QDeadlineTimer;
class QTabWidget;

// The Entries page: a sortable table of each kind of record the export
// shares, with the filter above them. A long export's tables are built a step
// at a time while the page says "Preparing the tables…"; Find asked for
// meanwhile brings the keyboard to the filter once they are shown. The
// tables read the records they show, so the data must stay as it is until
// they are discarded.
class EntriesPage : public QStackedWidget
{
    Q_OBJECT

public:
    explicit EntriesPage(QWidget *parent = nullptr);
    ~EntriesPage() override;

    // The tables of this data are to be built by buildSome(); until they
    // are shown the page says that they are being prepared.
    void expect(const ExportData &shown);
    // Goes on with the expected tables until the deadline passed or they
    // are shown (true).
    [[nodiscard]] bool buildSome(const QDeadlineTimer &deadline);
    // Builds the tables of the data at once and shows them.
    void buildNow(const ExportData &shown);
    // The tables gone at once, with any build of them.
    void discard();
    // Whether no tables are waiting to be built.
    [[nodiscard]] bool ready() const;
    // The keyboard in the filter field, now or once the tables are shown.
    void find();

    [[nodiscard]] EntriesFilter *filter() const { return entriesFilter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A cell's whole text asked for (Return or a double-click on a cell cut short).
    void wholeTextAsked(const QString &title, const QString &text);

private:
    void startBuild();
    void showTables();
    void focusFilter();

    QTabWidget *tables = nullptr;
    QWidget *preparingNotice = nullptr;
    EntriesFilter *entriesFilter = nullptr;
    std::unique_ptr<EntriesBuild> build;
    const ExportData *data = nullptr;
    // The tables of the data are still to be started.
    bool toBuild = false;
    // Find was asked for while the tables were still being built, and
    // what was typed for the filter meanwhile.
    bool findWhenShown = false;
    QString typedAhead;
};
