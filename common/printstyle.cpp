// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/printstyle.h"

#include <algorithm>

namespace common {

PrintLine printLine(int index)
{
    constexpr LineDash dashes[] = {LineDash::Solid, LineDash::Dash, LineDash::Dot, LineDash::DashDot};
    // Greys a black-and-white printer still tells from black and from each other.
    constexpr TColor greys[] = {rgbColor(0, 0, 0), rgbColor(80, 80, 80), rgbColor(140, 140, 140)};
    const int i = index < 0 ? 0 : index;
    return {greys[(i / 4) % 3], dashes[i % 4]};
}

double printMainWidth(double ownWidth, double widestOther)
{
    return std::max({3.0, ownWidth, widestOther + 1});
}

PrintGrid printGrid()
{
    return {rgbColor(150, 150, 150), 1};
}

} // namespace common
