// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tcolor.h"

#include <string_view>

namespace common {

// The chart as the models see it: a list of series addressed by index.
// A series keeps its points sorted by ascending x until its order is set to
// none; from then on it keeps them in the order added.
class SeriesSink
{
public:
    virtual ~SeriesSink() = default;

    // Removes all points of series `series`.
    virtual void clear(int series) = 0;
    // Appends the point (x, y) with its label and colour to series `series`.
    virtual void addXY(int series, double x, double y, std::string_view label, TColor colour) = 0;
    // Makes series `series` keep its points in the order they are added.
    virtual void setOrderNone(int series) = 0;
    // Sets the line pen width of series `series`, in pixels.
    virtual void setPenWidth(int series, int width) = 0;
};

} // namespace common
