// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/seriessink.h"

#include <string>
#include <vector>

namespace common {

// One point of a chart series: x, y, label and colour.
struct ChartPoint
{
    double x = 0;
    double y = 0;
    std::string label;
    TColor colour = clBlack;

    bool operator==(const ChartPoint &) const = default;
};

// The data of one series as a chart would hold it.
struct RecordedSeries
{
    std::vector<ChartPoint> points;
    bool orderNone = false;
    int penWidth = 1;
};

// A chart without a window: it keeps the points of each series as a chart
// would (sorted by ascending x, stable for equal x, until the order is set to
// none). Used by the tests and by headless tools.
class RecordingChart : public SeriesSink
{
public:
    explicit RecordingChart(int seriesCount);

    void clear(int series) override;
    void addXY(int series, double x, double y, std::string_view label, TColor colour) override;
    void setOrderNone(int series) override;
    void setPenWidth(int series, int width) override;

    // The series with index `series`.
    const RecordedSeries &series(int series) const { return m_series.at(std::size_t(series)); }

private:
    std::vector<RecordedSeries> m_series;
};

} // namespace common
