/*
 * Holds what the reports have in common: the style rules, the names of the emotion values and the
 * notice text. The report builders fetch the texts on each call, so they follow the translation
 * installed at that time.
 */
#include "analysis/analysis.h"

#include <QCoreApplication>

namespace Analysis {

// The reports refer to these classes by name in their markup, so a class renamed here must be
// renamed there too.
QString styleSheet()
{
    return QStringLiteral(
        "body { font-size: 14px; }"
        "h1 { font-size: 22px; margin-bottom: 2px; }"
        "h2 { font-size: 17px; margin-top: 22px; margin-bottom: 6px; }"
        "h3 { font-size: 15px; margin-top: 14px; margin-bottom: 4px; }"
        "p { margin-top: 4px; margin-bottom: 6px; }"
        ".muted { color: #6b6b6b; }"
        ".notice { background-color: #eef4ee; padding: 8px; }"
        "table { border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }"
        "th { text-align: left; font-weight: 600; padding: 3px 12px 3px 0; border-bottom: 1px solid #c8c8c8; }"
        "td { padding: 3px 12px 3px 0; border-bottom: 1px solid #ececec; }"
        ".n { text-align: right; }");
}

// The position in the table is the emotion value, from 0 for the best to 4 for the worst, so the
// order must not change.
QString emotionName(int emotion)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Analysis", "Very good"), QT_TRANSLATE_NOOP("Analysis", "Good"),
        QT_TRANSLATE_NOOP("Analysis", "Neutral"),   QT_TRANSLATE_NOOP("Analysis", "Bad"),
        QT_TRANSLATE_NOOP("Analysis", "Very bad"),
    };
    // Keeps the index inside the table.
    if (emotion < 0 || emotion > 4)
        return QString();
    // The table only marks its texts for translation; the lookup happens here.
    return QCoreApplication::translate("Analysis", names[emotion]);
}

QString disclaimer()
{
    return QCoreApplication::translate(
        "Analysis", "These are entries the person made in Vindoro themselves. Vindoro Viewer only shows, "
                    "summarizes and compares them. It is not a diagnosis, contains no assessment of the person "
                    "and no treatment recommendations, and it is not a medical device.");
}

} // namespace Analysis
