/*
 * Builds the page of texts the person wrote, keeping the sections in the order the export holds
 * them.
 */
#include "analysis/analysis.h"
#include "analysis/reporttext.h"
#include "data/exportdata.h"

namespace Analysis {

QString aboutMeHtml(const ExportData &data)
{
    QString html = QStringLiteral("<h1>%1</h1>").arg(QCoreApplication::translate("Analysis", "About me"));
    html += muted(QCoreApplication::translate("Analysis", "Written by the person themselves."));
    // One arg() call fills both places, so a "%2" in a heading stays as typed.
    for (const AboutMeSection &section : data.aboutMe)
        html += QStringLiteral("<h2>%1</h2><p>%2</p>").arg(escapeHtml(section.heading), escapeHtml(section.text));
    return html;
}

} // namespace Analysis
