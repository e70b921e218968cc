#include "app/entries/entriespage.h"

#include "app/entries/entriesbuild.h"
#include "app/entries/entriesfilter.h"

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

EntriesPage::EntriesPage(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("entriesPage"));
    tables = new QTabWidget;
    tables->setObjectName(QStringLiteral("entriesTabs"));
    entriesFilter = new EntriesFilter(tables);
    // Shown in place of the tables while a long export's are still built.
    auto *waiting = new QLabel(tr("Preparing the tables…"));
    waiting->setObjectName(QStringLiteral("tablesPreparing"));
    waiting->setAlignment(Qt::AlignCenter);
    preparingNotice = waiting;
    // Keys typed for the filter before it is there are kept for it.
    preparingNotice->installEventFilter(this);
    addWidget(tables);
    addWidget(preparingNotice);
}

// The build goes first: it reads the tables and the data.
EntriesPage::~EntriesPage()
{
    build.reset();
}

void EntriesPage::expect(const ExportData &shown)
{
    discard();
    data = &shown;
    toBuild = true;
    findWhenShown = false;
    typedAhead.clear();
    setCurrentWidget(preparingNotice);
}

bool EntriesPage::buildSome(const QDeadlineTimer &deadline)
{
    if (toBuild) {
        toBuild = false;
        startBuild();
        if (deadline.hasExpired())
            return false;
    }
    if (build && !build->buildSome(deadline))
        return false;
    showTables();
    return true;
}

void EntriesPage::buildNow(const ExportData &shown)
{
    data = &shown;
    startBuild();
    if (build->buildSome(QDeadlineTimer(QDeadlineTimer::Forever)))
        showTables();
}

void EntriesPage::discard()
{
    build.reset();
    toBuild = false;
    // Nothing applied to the tables on their way out (the filter to the
    // next one that becomes current).
    const QSignalBlocker quiet(tables);
    while (tables->count() > 0) {
        QWidget *table = tables->widget(0);
        tables->removeTab(0);
        delete table;
    }
}

bool EntriesPage::ready() const
{
    return !toBuild && !build;
}

void EntriesPage::find()
{
    if (currentWidget() != tables) {
        findWhenShown = true;
        // The keys typed next are for the filter: taken here until it is.
        if (!isHidden())
            preparingNotice->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    focusFilter();
}

bool EntriesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == preparingNotice && event->type() == QEvent::KeyPress && findWhenShown) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() == Qt::Key_Backspace) {
            typedAhead.chop(1);
            return true;
        }
        const QString text = key->text();
        if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); })) {
            typedAhead += text;
            return true;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

void EntriesPage::startBuild()
{
    discard();
    build =
        std::make_unique<EntriesBuild>(*data, tables, entriesFilter, [this](const QString &title, const QString &text) {
            emit wholeTextAsked(title, text);
        });
}

void EntriesPage::showTables()
{
    build.reset();
    setCurrentWidget(tables);
    // Only where the page is still the one shown: Find on another page is
    // no reason to bring this one back.
    if (findWhenShown && !isHidden()) {
        focusFilter();
        // In the order typed, in place of the field's old text.
        if (!typedAhead.isEmpty())
            entriesFilter->field()->insert(typedAhead);
    }
    findWhenShown = false;
    typedAhead.clear();
}

void EntriesPage::focusFilter()
{
    entriesFilter->field()->setFocus(Qt::ShortcutFocusReason);
    entriesFilter->field()->selectAll();
}
