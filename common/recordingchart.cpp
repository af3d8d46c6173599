// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/recordingchart.h"

#include <algorithm>

namespace common {

RecordingChart::RecordingChart(int seriesCount)
    : m_series(std::size_t(seriesCount))
{
}

void RecordingChart::clear(int series)
{
    // A negative index turns into a huge one in the cast, so at() throws for it as for one past
    // the end. Order and pen width stay as set.
    m_series.at(std::size_t(series)).points.clear();
}

void RecordingChart::addXY(int series, double x, double y, std::string_view label, TColor colour)
{
    auto &s = m_series.at(std::size_t(series));
    ChartPoint p{x, y, std::string(label), colour};
    if (s.orderNone) {
        s.points.push_back(std::move(p));
        return;
    }
    // Ascending x: insert after every point whose x is not greater.
    const auto at = std::upper_bound(s.points.begin(), s.points.end(), x,
                                     [](double value, const ChartPoint &q) { return value < q.x; });
    // Into x 1, 2, 2, 5 a new 2 goes before the 5, behind its equals.
    s.points.insert(at, std::move(p));
}

void RecordingChart::setOrderNone(int series)
{
    // Points already held stay in ascending order; only later ones are appended.
    m_series.at(std::size_t(series)).orderNone = true;
}

void RecordingChart::setPenWidth(int series, int width)
{
    m_series.at(std::size_t(series)).penWidth = width;
}

} // namespace common
