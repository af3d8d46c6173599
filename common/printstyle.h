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

// The width in design pixels (1/96 inch) of the line a chart is about (iterview's
// path) in the print style, drawn solid and black before the others take the
// styles of printLine(1) on: the strongest line of the picture, at least 3 (0.8 mm)
// and a pixel wider than the widest other line.
double printMainWidth(double ownWidth, double widestOther);

// The grid in the print style: a grey that a photocopy keeps, in design pixels
// wide (one is 0.26 mm, three dots at 300 dots an inch).
struct PrintGrid {
    TColor colour;
    double width;
};
PrintGrid printGrid();

} // namespace common
