// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/hint.h"

#include <gtest/gtest.h>

using derivview::derivativeHint;

// The hint names the value a coefficient changes, in that value's colour on the chart;
// an order beyond the third derivative has none.
TEST(Hint, NamesTheValueInItsColour)
{
    struct Row
    {
        int order;
        const char *text;
        common::TColor colour;
    };
    const Row rows[] = {
        {0, "Меняются значения функции", common::clBlack},
        {1, "Меняются значения первой производной", common::clRed},
        {2, "Меняются значения второй производной", common::clBlue},
        {3, "Меняются значения третьей производной", 0x024BCC},
        {4, "", common::clBlack},
        {-1, "", common::clBlack},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(derivativeHint(r.order).text, r.text) << r.order;
        EXPECT_EQ(derivativeHint(r.order).colour, r.colour) << r.order;
    }
}
