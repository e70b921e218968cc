// The window on the screens people have. The screen comes from the test's
// environment: a laptop's 1366 x 768, and 1600 x 1000 at scale factor 2
// (800 x 500 in the toolkit's pixels); both with window frames.

#include "app/dialogs/shortcutswindow.h"
#include "app/window/mainwindow.h"
#include "support/exports.h"
#include "support/pages.h"
#include "support/warnings.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnToolkitWarnings(); }
    void windowFitsItsScreen();
    void dialogsCentreOverTheWindow();
    void timelineInASmallWindow();
    void shortcutsWindowFits();
};

static QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The first size is 1180 x 800 or the screen's available area where that is
// smaller; the whole window, frame included, lies on the screen, centred.
void TestPlacement::windowFitsItsScreen()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QString where = QStringLiteral("window %1 on %2").arg(describe(frame), describe(available));
    QVERIFY2(frame.size() != window.size(), qPrintable(where + QStringLiteral(": the screen gives no frame")));
    QVERIFY2(available.contains(frame), qPrintable(where));
    QVERIFY2(std::abs(frame.center().x() - available.center().x()) <= 1
                 && std::abs(frame.center().y() - available.center().y()) <= 1,
             qPrintable(where));
    // Less a pixel on each side at a fractional scale, where the frame and
    // the window round to the screen's pixels either way.
    const qreal ratio = window.devicePixelRatioF();
    const int kept = qFuzzyCompare(ratio, qreal(qRound(ratio))) ? 0 : 2;
    const QSize room = available.size() - (frame.size() - window.size()) - QSize(kept, kept);
    QCOMPARE(window.size(), QSize(1180, 800).boundedTo(room));
}

// A dialog of the window opens over the window's middle.
void TestPlacement::dialogsCentreOverTheWindow()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::optional<QRect> seen;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->frameGeometry();
            box->accept();
        }
    });
    poll.start(20);
    QMetaObject::invokeMethod(&window, "showAbout");
    QVERIFY(seen);
    const QPoint offset = seen->center() - window.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4,
             qPrintable(QStringLiteral("About box %1 over %2").arg(describe(*seen), describe(window.frameGeometry()))));
}

// At 1024 x 640 the chart keeps all its bands without a scroll bar of its
// own, and the day report a few lines. On a screen too small for that (800 x
// 500 at scale factor 2) the window still lies on the screen, with its file
// open, and the chart scrolls.
void TestPlacement::timelineInASmallWindow()
{
    QJsonArray moods;
    QJsonArray triggers;
    for (int day = 1; day <= 28; ++day) {
        const QString stamp = QStringLiteral("2026-02-%1T09:00:00").arg(day, 2, 10, QLatin1Char('0'));
        moods.append(QJsonObject{{u"stamp"_s, stamp}, {u"emotion"_s, day % 5}, {u"energy"_s, 50}, {u"stress"_s, 40}});
        triggers.append(
            QJsonObject{{u"stamp"_s, stamp},
                        {u"items"_s, QJsonArray{QJsonObject{{u"name"_s, u"Noise"_s}, {u"intensity"_s, day % 10}}}}});
    }
    const QJsonObject content{{u"from"_s, u"2026-02-01"_s},
                              {u"to"_s, u"2026-02-28"_s},
                              {u"moods"_s, moods},
                              {u"triggers"_s, triggers},
                              {u"energyBudget"_s, 12}};
    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    const QByteArray file = writeExport(QJsonDocument(content).toJson(), QStringLiteral("small"), options);

    MainWindow window;
    window.show();
    window.resize(QSize(1024, 640).boundedTo(window.size()));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.openContent(file, QStringLiteral("small")), LoadResult::Ok);
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabs"));
    tabs->setCurrentIndex(1);
    auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("timelineScroll"));
    auto *chart = scroll->widget();
    auto *day = window.findChild<QTextBrowser *>(QStringLiteral("dayBrowser"));
    QTRY_VERIFY(scroll->isVisible());
    QCoreApplication::processEvents();
    const QString sizes = QStringLiteral("window %1x%2, chart area %3, chart %4x%5, day report %6 high")
                              .arg(window.width())
                              .arg(window.height())
                              .arg(describe(scroll->geometry()))
                              .arg(chart->width())
                              .arg(chart->height())
                              .arg(day->height());
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("window %1 on %2").arg(describe(window.frameGeometry()), describe(available))));
    QVERIFY2(day->height() >= 4 * day->fontMetrics().lineSpacing(), qPrintable(sizes));
    // The chart scrolls exactly when its room is lower than it needs.
    const bool roomy = scroll->viewport()->height() >= chart->minimumSizeHint().height();
    QVERIFY2(scroll->verticalScrollBar()->isVisible() == !roomy, qPrintable(sizes));
    if (window.size() == QSize(1024, 640))
        QVERIFY2(roomy, qPrintable(sizes));
    else
        QVERIFY2(window.height() < 640, qPrintable(sizes));
}

QTEST_MAIN(TestPlacement)
// The keyboard shortcuts: each row as tall as its text at the widths the
// columns have when shown, the window within the screen and, where the
// screen has the room (a laptop's), all rows in sight without scrolling.
void TestPlacement::shortcutsWindowFits()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShortcutsWindow keys(&window);
    keys.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keys));
    const QRect available = keys.screen()->availableGeometry();
    QVERIFY2(available.contains(keys.frameGeometry()),
             qPrintable(QStringLiteral("%1 on %2").arg(describe(keys.frameGeometry()), describe(available))));
    QTableWidget *table = keys.table();
    QList<int> shown;
    for (int row = 0; row < table->rowCount(); ++row)
        shown << table->rowHeight(row);
    table->resizeRowsToContents();
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(shown.at(row), table->rowHeight(row));
    if (available.height() >= 700)
        QVERIFY2(!table->verticalScrollBar()->isVisible(), qPrintable(describe(keys.frameGeometry())));
}

#include "test_placement.moc"
