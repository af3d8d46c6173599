// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tcolor.h"

namespace common {

// How a line is drawn in the print style.
enum class LineDash { Solid, Dash, Dot, DashDot };

// A line series in the print style: black on white, told apart by its dash pattern
// and, past four lines, by a grey.
struct PrintLine {
    TColor colour;
    LineDash dash;
};

// The print style of a chart's `index`-th line series (0 first): solid, dashed,
// dotted, dash-dotted in black, then the four again in dark grey and in grey. Every
// one of the first twelve differs from the others in colour or dash.
PrintLine printLine(int index);

} // namespace common
