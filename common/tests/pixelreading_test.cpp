// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart's pixel reads in the coordinates tooltip.

#include "common/pixelreading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The edges may come in either order, and the expected text is one value chosen from the span
// between them.
struct ReadingCase {
    const char *name;
    double first, second; // the values at the pixel's two edges
    int decimals;
    const char *expected;
};

void PrintTo(const ReadingCase &c, std::ostream *os) { *os << c.name; }

class PixelReadingTest : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(PixelReadingTest, Reads)
{
    const ReadingCase &c = GetParam();
    EXPECT_EQ(common::pixelReading(c.first, c.second, c.decimals), c.expected);
}

// Zero in the span wins, even over a nearer integer; then come larger powers of ten, so 95.3 to
// 112.6 reads 100 although its centre is 103.95. Among equally round values the nearest to the
// centre is taken: 0.61 to 2.59 has its centre at 1.6, so 2 beats 1. With no round value inside,
// the centre is rounded: 0.1236 gives 0.124. A zero result has no minus.
const ReadingCase kCases[] = {
    // derivview's y = 0 grid line, 0.17 units a pixel: the top edge read 0.2.
    {"gridLineReadsItsValue", 0.19, 0.02 - 0.05, 1, "0.0"},
    {"edgesInEitherOrder", -0.03, 0.19, 1, "0.0"},
    {"zeroJustBelowTheSpanIsNotNegative", -0.01, -0.04, 1, "0.0"},
    {"negativeZeroAtTheEdge", -0.0, -0.17, 1, "0.0"},
    {"integerInsideWins", 1.93, 2.1, 1, "2.0"},
    {"zeroAtTheEdgeBeatsTheNearerInteger", 0.0, -1.2, 1, "0.0"},
    {"largerPowersOfTenFirst", 95.3, 112.6, 1, "100.0"},
    {"fewestDecimalsInside", 0.31, 0.48, 2, "0.40"},
    {"nearestTheCentreOfSeveral", 0.61, 2.59, 1, "2.0"},
    {"noRoundValueTakesTheCentre", 0.1234, 0.1238, 3, "0.124"},
    {"negativeSpan", -0.52, -0.69, 1, "-0.6"},
    {"onePixelIsOneValue", 5.0, 5.0, 2, "5.00"},
    {"notANumber", NAN, 1, 1, "NAN"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PixelReadingTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReadingCase> &info) { return info.param.name; });

} // namespace
