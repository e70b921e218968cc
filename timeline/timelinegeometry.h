#pragma once

// The chart's fixed measures, shared by its geometry and its painting.

#include <QColor>

namespace TimelineGeometry {

// The margins around the chart at the smallest; a larger font widens them
// (the widget's measures). Right margin 24.
constexpr int CHART_LEFT = 56;
constexpr int RIGHT_MARGIN = 24;
constexpr int CHART_TOP = 34;
constexpr int BAND_HEIGHT = 46;
// Each visible band takes its height plus the gap above it for its title.
constexpr int BAND_GAP = 22;
// Below the chart: the day numbers and the space under them.
constexpr int CHART_BOTTOM = 70;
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
