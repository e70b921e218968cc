/*
 * Writes days in the locale's short format and reads a typed day back into a QDate. typedDate
 * splits the text into numbers and words, lets isWeekday and monthNamed sort out the words and
 * fieldOrder tell what bare numbers mean, then has nearestYear settle a short or missing year from
 * the period. Text that cannot be read gives an invalid QDate at whichever step it fails, so
 * callers must test the result. Nothing but constant patterns and word lists is kept between
 * calls.
 */
#include "analysis/dates.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>
#include <optional>

namespace Analysis {

QString shortDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Without this test a format that already has "yyyy" would have each "yy" doubled and end up
    // with eight letters. "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString shortDate(const QDate &day, const QLocale &locale)
{
    return locale.toString(day, shortDateFormat(locale));
}

namespace {

// A name compared as a person types it: without case, accents or a
// closing dot ("März", "marz", "Mär.").
QString folded(const QString &name)
{
    // Form D splits "ä" into "a" and a combining mark, so dropping the nonspacing marks leaves the
    // bare letter. A precomposed letter would keep its accent.
    QString plain;
    for (const QChar character : name.normalized(QString::NormalizationForm_D)) {
        if (character.category() != QChar::Mark_NonSpacing && character != QLatin1Char('.'))
            plain += character.toCaseFolded();
    }
    return plain;
}

// Returns 1 to 12, or nothing when no locale knows the word. Fewer than three letters are refused,
// since "Ma" fits both March and May. Locales are tried in the given order and months from January
// on, so the first fit wins.
std::optional<int> monthNamed(const QString &word, const QList<QLocale> &locales)
{
    const QString typed = folded(word);
    if (typed.size() < 3)
        return std::nullopt;
    for (const QLocale &locale : locales) {
        for (int month = 1; month <= 12; ++month) {
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                const QString name = folded(locale.monthName(month, type));
                const QString standalone = folded(locale.standaloneMonthName(month, type));
                // Whole, or its first letters ("Sept", "Dez").
                if (typed == name || typed == standalone || (name.startsWith(typed) && typed.size() >= 3))
                    return month;
            }
        }
    }
    return std::nullopt;
}

// Unlike a month, a weekday must match one of its long, short or narrow names in full; its first
// letters alone are not enough.
bool isWeekday(const QString &word, const QList<QLocale> &locales)
{
    const QString typed = folded(word);
    for (const QLocale &locale : locales) {
        for (int day = 1; day <= 7; ++day) {
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
                if (typed == folded(locale.dayName(day, type)))
                    return true;
            }
        }
    }
    return false;
}

// The order of day, month and year in the locale's short format: "dmy",
// "mdy" or "ymd".
QString fieldOrder(const QLocale &locale)
{
    // Each field letter counts at its first appearance, so "M/d/yy" gives "mdy". The fallback
    // keeps the result three letters long, which typedDate needs to index it by a number's
    // position.
    QString order;
    for (const QChar character : locale.dateFormat(QLocale::ShortFormat)) {
        const QChar field = character == QLatin1Char('d')   ? QLatin1Char('d')
                            : character == QLatin1Char('M') ? QLatin1Char('m')
                            : character == QLatin1Char('y') ? QLatin1Char('y')
                                                            : QChar();
        if (!field.isNull() && !order.contains(field))
            order += field;
    }
    return order.size() == 3 ? order : QStringLiteral("dmy");
}

// The year a two-digit or missing year stands for: of the candidates, the
// one whose day lies nearest to the period's middle.
int nearestYear(std::optional<int> typed, int digits, int month, int day, const QDate &first, const QDate &last)
{
    const QDate middle =
        first.isValid() && last.isValid() ? first.addDays(first.daysTo(last) / 2) : QDate::currentDate();
    if (typed && digits > 2)
        return *typed;
    QList<int> candidates;
    if (typed) {
        // With the period's middle in 2021, a typed "26" gives the candidates 1926, 2026 and 2126.
        for (int century = (middle.year() / 100 - 1) * 100; century <= (middle.year() / 100 + 1) * 100; century += 100)
            candidates << century + *typed;
    } else {
        // One extra year on either side lets a day just outside the period be found. For
        // 2025-12-01 to 2026-02-28 the middle is 2026-01-14, so "November 20" becomes 2025: 55
        // days away, against 310 for 2026.
        for (int year = first.isValid() ? first.year() - 1 : middle.year() - 1;
             year <= (last.isValid() ? last.year() + 1 : middle.year() + 1); ++year)
            candidates << year;
    }
    int best = candidates.value(0);
    qint64 bestDistance = -1;
    for (int year : std::as_const(candidates)) {
        // 29 February is missing in most years, so those candidates drop out. If none is valid,
        // the first candidate stays and the date that typedDate builds from it is invalid.
        const QDate candidate(year, month, day);
        if (!candidate.isValid())
            continue;
        // Inside the period is nearest of all.
        const qint64 distance =
            first.isValid() && candidate >= first && candidate <= last ? 0 : std::abs(candidate.daysTo(middle));
        if (bestDistance < 0 || distance < bestDistance) {
            best = year;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QDate typedDate(const QString &typed, const QDate &first, const QDate &last, const QLocale &locale)
{
    const QString text = typed.simplified();
    if (text.isEmpty())
        return QDate();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const QRegularExpressionMatch found = iso.match(text); found.hasMatch())
        return QDate(found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt());

    const QList<QLocale> locales{locale, QLocale(QLocale::English, QLocale::UnitedStates)};
    // Numbers and words apart; the separators in between ("/", ".", "-",
    // ",", spaces) say nothing more.
    static const QRegularExpression part(QStringLiteral("(\\d+)|(\\p{L}[\\p{L}\\p{M}]*\\.?)"));
    struct Number {
        int value;
        int digits;
    };
    QList<Number> numbers;
    std::optional<int> namedMonth;
    qsizetype numberEnd = -1;
    for (auto it = part.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        if (!found.captured(1).isEmpty()) {
            // toInt() gives 0 for a number too large for int. The digit count is kept beside it,
            // so the length checks below still reject such a number.
            numbers.append({found.captured(1).toInt(), int(found.captured(1).size())});
            numberEnd = found.capturedEnd(1);
            continue;
        }
        const QString word = found.captured(2);
        // An English ordinal's ending, right after its number ("10th").
        static const QStringList ordinals{QStringLiteral("st"), QStringLiteral("nd"), QStringLiteral("rd"),
                                          QStringLiteral("th")};
        if (found.capturedStart(2) == numberEnd && ordinals.contains(word.toLower()))
            continue;
        // The weekday is not compared with the date. Because it is tested before the month, a word
        // that is both counts as a weekday.
        if (isWeekday(word, locales))
            continue;
        const std::optional<int> month = monthNamed(word, locales);
        if (!month || namedMonth)
            return QDate(); // a word that is no month or weekday, or a second month
        namedMonth = month;
    }
    // Whatever the text holds besides its numbers and words.
    QString rest = text;
    rest.remove(part);
    static const QRegularExpression separators(QStringLiteral("^[\\s/.,\\-]*$"));
    if (!separators.match(rest).hasMatch())
        return QDate();

    int day = 0;
    int month = 0;
    std::optional<int> year;
    int yearDigits = 0;
    if (namedMonth) {
        // "10. März 2026", "March 10, 2026", "10 Mar 26", "March 10".
        if (numbers.isEmpty() || numbers.size() > 2)
            return QDate();
        month = *namedMonth;
        const Number leading = numbers.at(0);
        if (numbers.size() == 2 && leading.digits > 2) {
            year = leading.value; // "2026 March 10"
            yearDigits = leading.digits;
            day = numbers.at(1).value;
        } else {
            day = leading.value;
            if (numbers.size() == 2) {
                year = numbers.at(1).value;
                yearDigits = numbers.at(1).digits;
            }
        }
        // "March 2026" names no day, so a single long number is refused.
        if (numbers.at(0).digits > 2 && numbers.size() == 1)
            return QDate();
    } else {
        if (numbers.size() < 2 || numbers.size() > 3)
            return QDate();
        QString order = fieldOrder(locale);
        // A four-digit first number is a year, whatever the locale's order.
        if (numbers.at(0).digits == 4)
            order = QStringLiteral("ymd");
        // Without a year the other two keep their order: "3/10" is 10 March for "mdy" and 3
        // October for "dmy". "2026/3" fails below, as its first number is too long for a month.
        if (numbers.size() == 2)
            order.remove(QLatin1Char('y'));
        for (int i = 0; i < numbers.size(); ++i) {
            const Number number = numbers.at(i);
            switch (order.at(i).unicode()) {
            case 'd':
                if (number.digits > 2)
                    return QDate();
                day = number.value;
                break;
            case 'm':
                if (number.digits > 2)
                    return QDate();
                month = number.value;
                break;
            default:
                if (number.digits != 2 && number.digits != 4)
                    return QDate();
                year = number.value;
                yearDigits = number.digits;
                break;
            }
        }
    }
    // The branch with a named month has not checked the year's length yet; this rejects "March 10,
    // 202".
    if (year && yearDigits != 2 && yearDigits != 4)
        return QDate();
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return QDate();
    const int fullYear = nearestYear(year, yearDigits, month, day, first, last);
    // The range check above lets 31 April through; QDate turns it into an invalid date here.
    return QDate(fullYear, month, day);
}

} // namespace Analysis
