#pragma once

#include <QRegularExpression>
#include <QTest>

// Every warning of the toolkit fails the test function it appears in (a
// connection to a missing slot, a layout given twice, a model index of
// another model, an accessible child that cannot be made…), except the
// offscreen platform's notices that it lacks what only a real desktop has.
// Called from init(), as the patterns end with each test function.
inline void failOnToolkitWarnings()
{
    static const QRegularExpression anyButPlatformNotices(QStringLiteral("^(?!This plugin does not support).*"));
    QTest::failOnWarning(anyButPlatformNotices);
}
