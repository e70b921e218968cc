/*
 * Sets up the ReadingView that the report pages share; no parent is given here, so the caller has
 * to place it in one.
 */
#include "app/pages/reportview.h"

#include "analysis/analysis.h"
#include "app/pages/readingview.h"
#include "app/widgets/focusframe.h"
#include "app/widgets/readablecolours.h"

#include <QString>
#include <QTextDocument>

ReadingView *createReportView(const QString &objectName, const QString &accessibleName)
{
    auto *report = new ReadingView;
    report->setObjectName(objectName);
    report->setAccessibleName(accessibleName);
    report->setPalette(paperPalette(report->palette()));
    // Qt applies this style sheet only to HTML set afterwards, so it goes in before the view is
    // handed out.
    report->document()->setDefaultStyleSheet(Analysis::styleSheet());
    report->document()->setDocumentMargin(18);
    new FocusFrame(report);
    return report;
}
