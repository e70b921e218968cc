// The export model: its empty state.

#include "data/exportdata.h"

#include <QTest>

class TestExportData : public QObject
{
    Q_OBJECT

private slots:
    void emptyState();
    void clearResetsEverything();
};

static void verifyEmpty(const ExportData &data)
{
    QVERIFY(data.name.isEmpty());
    QVERIFY(data.appVersion.isEmpty());
    QVERIFY(!data.created.isValid());
    QVERIFY(data.from.isNull());
    QVERIFY(data.to.isNull());
    QVERIFY(data.language.isEmpty());
    QVERIFY(!data.moodsShared && !data.triggersShared && !data.activitiesShared && !data.routinesShared);
    QVERIFY(!data.notesShared);
    QVERIFY(data.moods.isEmpty() && data.triggers.isEmpty() && data.activities.isEmpty());
    QVERIFY(data.routines.isEmpty() && data.aboutMe.isEmpty() && data.days.isEmpty());
    QCOMPARE(data.energyBudget, 12);
    QVERIFY(!data.loaded);
}

void TestExportData::emptyState()
{
    ExportData data;
    verifyEmpty(data);
    data.clear();
    verifyEmpty(data);
}

void TestExportData::clearResetsEverything()
{
    ExportData data;
    data.name = QStringLiteral("Alex");
    data.appVersion = QStringLiteral("3.1");
    data.created = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    data.from = QDate(2026, 1, 1);
    data.to = QDate(2026, 1, 31);
    data.language = QStringLiteral("de");
    data.moodsShared = data.triggersShared = data.activitiesShared = data.routinesShared = data.notesShared = true;
    data.moods.append(MoodEntry());
    data.triggers.append(TriggerEntry());
    data.activities.append(Activity());
    data.routines.append(Routine());
    data.aboutMe.append(AboutMeSection());
    data.days.insert(QDate(2026, 1, 1), DaySummary());
    data.energyBudget = 20;
    data.loaded = true;
    data.clear();
    verifyEmpty(data);
}

QTEST_GUILESS_MAIN(TestExportData)
#include "test_exportdata.moc"
