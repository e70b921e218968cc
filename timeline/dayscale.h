#pragma once

#include <QDate>

// Where the chart's days lie across its width: the first day of the period
// in the column that starts at `left`, each day `pixels` wide, the scale
// continued past the period's ends (entries outside it keep their place).
// Every position of a day, and every day at a position, comes from here.
struct DayScale {
    QDate first;
    int left = 0;
    int pixels = 1;

    [[nodiscard]] int columnLeft(const QDate &day) const { return left + int(first.daysTo(day)) * pixels; }
    [[nodiscard]] int centre(const QDate &day) const { return columnLeft(day) + pixels / 2; }
    // The day whose column holds x, left of the first column included.
    [[nodiscard]] QDate dayAt(int x) const
    {
        const qint64 offset = qint64(x) - left;
        const qint64 floored = offset >= 0 ? offset / pixels : -((-offset + pixels - 1) / pixels);
        return first.addDays(floored);
    }
};
