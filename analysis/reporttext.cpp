#include "analysis/reporttext.h"

#include <QLocale>

namespace Analysis {

QString escapeHtml(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString percentText(double value)
{
    return QLocale().toString(value, 'f', 0) + QStringLiteral(" %");
}

QString decimalText(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

double mean(const QList<double> &values)
{
    if (values.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / double(values.size());
}

QString paragraph(const QString &html)
{
    return QStringLiteral("<p>%1</p>").arg(html);
}

QString muted(const QString &html)
{
    return QStringLiteral("<p class=\"muted\">%1</p>").arg(html);
}

QString heading(const QString &html)
{
    return QStringLiteral("<h2>%1</h2>").arg(html);
}

QString tableRow(const QStringList &cells, bool header)
{
    const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
    const QString rightAligned = QStringLiteral(" class=\"n\"");
    QString row = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // One multi-argument call, so a "%1" inside a cell stays literal.
        row += QStringLiteral("<%1%2>%3</%1>").arg(tag, i == 0 ? QString() : rightAligned, cells.at(i));
    }
    row += QStringLiteral("</tr>");
    return row;
}

} // namespace Analysis
