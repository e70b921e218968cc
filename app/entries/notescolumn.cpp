/*
 * Refits a table's last column when the viewport or another column changes size. The header's
 * signal and the viewport's event filter both lead to fit(), which reads the current widths afresh
 * each time.
 */
#include "app/entries/notescolumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace {

constexpr int LEAST_NOTES_WIDTH = 300;

class NotesColumnFitter : public QObject
{
    Q_OBJECT

public:
    explicit NotesColumnFitter(QTableView *fitted)
        : QObject(fitted)
        , table(fitted)
        , viewport(fitted->viewport())
    {
        QHeaderView *header = table->horizontalHeader();
        // The column is sized here; stretching would undo the least width.
        header->setStretchLastSection(false);
        // fit() resizes the notes column, which emits this signal again; passing over that index
        // keeps fit() from re-entering itself.
        connect(header, &QHeaderView::sectionResized, this, [this](int index) {
            if (index != notesColumn())
                fit();
        });
        viewport->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Compared by address alone: the view may be going away.
        if (event->type() == QEvent::Resize && watched == viewport)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    int notesColumn() const { return table->model()->columnCount() - 1; }

    void fit()
    {
        const int notes = notesColumn();
        if (notes < 0)
            return;
        QHeaderView *header = table->horizontalHeader();
        const int view = viewport->width();
        int others = 0;
        for (int c = 0; c < notes; ++c) {
            if (!header->isSectionHidden(c))
                others += header->sectionSize(c);
        }
        // A view of 600 with others at 450 leaves 150, but least is 200, so the notes get 200. The
        // lower bounds of 1 keep the clamp's range in order even for a view of no width.
        const int least = std::min(LEAST_NOTES_WIDTH, view / 3);
        const int width = std::clamp(view - others, std::max(1, least), std::max(1, view));
        if (header->sectionSize(notes) != width)
            header->resizeSection(notes, width);
    }

    QTableView *table;
    QWidget *viewport;
};

} // namespace

void keepNotesColumnFitted(QTableView *table)
{
    // The table owns the fitter as its child. Its model must be set before this call, since the
    // constructor fits at once and reads the column count from it.
    new NotesColumnFitter(table);
}

#include "notescolumn.moc"
