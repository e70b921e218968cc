/*
 * Looks through UTF-16 text for right-to-left characters, wraps text holding one in isolate marks,
 * and cuts long unbroken runs with zero-width spaces.
 */
#include "data/textlayout.h"

bool hasRightToLeft(const QString &text)
{
    for (const QChar *it = text.constBegin(), *end = text.constEnd(); it != end; ++it) {
        // Hebrew starts the right-to-left blocks; everything before is left to right.
        if (it->unicode() < 0x0590 && !it->isSurrogate())
            continue;
        // A surrogate without its partner is looked up by its own unit value; only a full pair is
        // joined.
        const char32_t code = it->isHighSurrogate() && it + 1 != end && (it + 1)->isLowSurrogate()
                                  ? QChar::surrogateToUcs4(*it, *(it + 1))
                                  : it->unicode();
        switch (QChar::direction(code)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
        if (code > 0xffff)
            ++it;
    }
    return false;
}

QString isolated(const QString &text)
{
    if (!hasRightToLeft(text))
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

QString withLineBreaks(const QString &text, int longestRun)
{
    auto breaksLine = [](QChar c) { return c.isSpace() || c == QLatin1Char('-') || c == QChar(0x200B); };
    QString broken;
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        run = breaksLine(c) ? 0 : run + 1;
        // With longestRun 3, "abcdef" reaches a run of 4 at "d" and gives "abc", the zero-width
        // space, "def". A low surrogate waits, so a break falls after its pair.
        if (run > longestRun && !c.isLowSurrogate()) {
            // Stays empty until the first break, so text needing none is not rebuilt.
            if (broken.isEmpty())
                broken = text.left(i);
            broken += QChar(0x200B);
            run = 1;
        }
        if (!broken.isEmpty())
            broken += c;
    }
    return broken.isEmpty() ? text : broken;
}
