// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/recordingchart.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

// Checks how RecordingChart orders the points that addXY records: by ascending x, or as inserted
// once setOrderNone is called for the series.
std::vector<double> xs(const RecordedSeries &s)
{
    std::vector<double> out;
    for (const auto &p : s.points)
        out.push_back(p.x);
    return out;
}

TEST(RecordingChart, AscendingOrderIsStableForEqualX)
{
    RecordingChart chart(1);
    // The y values number the insertions 0 to 3, so they show which of two points with equal x
    // came first: at x = 1, y 1 and then 3.
    chart.addXY(0, 2, 0, "", clRed);
    chart.addXY(0, 1, 1, "", clRed);
    chart.addXY(0, 2, 2, "", clBlue);
    chart.addXY(0, 1, 3, "", clBlue);
    EXPECT_EQ(xs(chart.series(0)), (std::vector<double>{1, 1, 2, 2}));
    EXPECT_EQ(chart.series(0).points[0].y, 1);
    EXPECT_EQ(chart.series(0).points[1].y, 3);
    EXPECT_EQ(chart.series(0).points[2].colour, clRed);
}

TEST(RecordingChart, OrderNoneKeepsInsertionOrderAndClearEmpties)
{
    RecordingChart chart(2);
    chart.setOrderNone(1);
    chart.addXY(1, 3, 0, "", clRed);
    chart.addXY(1, -1, 0, "", clRed);
    EXPECT_EQ(xs(chart.series(1)), (std::vector<double>{3, -1}));
    // Clearing drops the points but keeps the order setting.
    chart.clear(1);
    EXPECT_TRUE(chart.series(1).points.empty());
    EXPECT_TRUE(chart.series(1).orderNone);
}

} // namespace
