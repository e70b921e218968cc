#include "analysis/reporttext.h"

#include "analysis/analysis.h"
#include "data/textlayout.h"

#include <QCryptographicHash>
#include <QLocale>

#include <algorithm>

namespace Analysis {

namespace {

// A report lays out a text whole; beyond this many characters the rest is
// left out, and the report says so where it stops.
constexpr qsizetype MAX_SHOWN_CHARACTERS = 100000;
// The text layout's work on a run without any place to break a line grows
// with the square of its length; a zero-width space after this many
// characters of such a run gives it places to break, without a visible sign.
constexpr int MAX_UNBROKEN_RUN = 60;
const QString WHOLE_TEXT_SCHEME = QStringLiteral("whole-text:");

} // namespace

QString escapeHtml(const QString &text)
{
    return escapeHtml(text, MAX_SHOWN_CHARACTERS);
}

QString escapeHtml(const QString &text, qsizetype limit)
{
    QString shown = text;
    qsizetype left = 0;
    limit = std::clamp<qsizetype>(limit, 0, MAX_SHOWN_CHARACTERS);
    if (shown.size() > limit) {
        qsizetype cut = limit;
        if (cut > 0 && shown.at(cut - 1).isHighSurrogate())
            --cut;
        left = shown.size() - cut;
        shown.truncate(cut);
    }
    shown = withLineBreaks(shown, MAX_UNBROKEN_RUN);
    QString html = shown.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    if (left > 0) {
        html += QStringLiteral(" <i>%1</i> <a href=\"%2\">%3</a>")
                    .arg(QCoreApplication::translate("Analysis", "(cut here, %1 more characters not shown)")
                             .arg(QLocale().toString(left))
                             .toHtmlEscaped(),
                         wholeTextLink(text),
                         QCoreApplication::translate("Analysis", "Read the whole text").toHtmlEscaped());
    }
    return html;
}

QString wholeTextLink(const QString &text)
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(text.constData()), text.size() * qsizetype(sizeof(QChar))),
        QCryptographicHash::Sha256);
    return QStringLiteral("%1%2-%3").arg(WHOLE_TEXT_SCHEME, QString::number(text.size()),
                                         QString::fromLatin1(digest.left(12).toHex()));
}

qsizetype wholeTextLength(const QString &link)
{
    if (!link.startsWith(WHOLE_TEXT_SCHEME))
        return -1;
    const qsizetype dash = link.indexOf(QLatin1Char('-'), WHOLE_TEXT_SCHEME.size());
    bool ok = false;
    const qsizetype length =
        QStringView(link).mid(WHOLE_TEXT_SCHEME.size(), dash - WHOLE_TEXT_SCHEME.size()).toLongLong(&ok);
    return ok && dash > 0 && length >= 0 ? length : -1;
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
