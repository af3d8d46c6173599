// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace common {

// The sizes a chart's picture is offered in. A design pixel is 1/96 inch, as on a
// screen of the programs' design: "as on the screen" is the chart's physical size
// at the screen's resolution, "twice" the same size with twice the pixels, and the
// page sizes fill the width of an A4 or A5 page's text area (17 × 25.7 cm, 12 ×
// 18.2 cm), or its height where the picture is taller than the area, at 300 dots
// an inch.
enum class PictureScale { Screen, Twice, ColumnA4, ColumnA5 };

// What one size choice gives for a picture `width` × `height` design pixels.
struct PictureSize {
    double widthMm = 0; // on paper: the same for PNG, SVG and PDF
    double heightMm = 0;
    int pixelsWide = 0; // of a raster copy
    int pixelsHigh = 0;
    double pixelScale = 1; // raster pixels per design pixel
    double dotsPerInch = 96; // the raster copy's resolution tag
};

// The sizes of a picture at `scale` from a screen with `screenScale` device pixels
// per design pixel; the aspect of width and height is kept.
PictureSize pictureSize(int width, int height, PictureScale scale, double screenScale);

// The choice's text in the save dialog, in the interface's language.
std::string pictureScaleText(PictureScale scale);

} // namespace common
