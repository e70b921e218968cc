#pragma once

// The chart's fixed measures, shared by its geometry and its painting.

#include <QColor>

namespace TimelineGeometry {

// Left margin for the axis labels; right margin 24.
constexpr int CHART_LEFT = 56;
constexpr int HORIZONTAL_MARGINS = 80;
constexpr int CHART_TOP = 34;
constexpr int BAND_HEIGHT = 46;
// Each visible band takes its height plus the gap above it.
constexpr int BAND_STEP = 68;
constexpr int MIN_PIXELS_PER_DAY = 3;
constexpr int MAX_PIXELS_PER_DAY = 80;
// Mood days further apart than this are not joined by a line.
constexpr int MAX_BRIDGED_DAYS = 3;

inline QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace TimelineGeometry
