// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/picturesize.h"

#include "common/translatedtext.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kDesignDpi = 96;
constexpr double kPrintDpi = 300;

// The text area of a page with ordinary margins: A4 210 × 297 mm less 20 mm all
// round, A5 148 × 210 mm less 14 mm.
constexpr double kColumnA4Mm = 170;
constexpr double kColumnA5Mm = 120;
constexpr double kPageA4HeightMm = 257;
constexpr double kPageA5HeightMm = 182;

} // namespace

PictureSize pictureSize(int width, int height, PictureScale scale, double screenScale)
{
    PictureSize size;
    width = std::max(width, 1);
    height = std::max(height, 1);
    const double designWidthMm = width * kMmPerInch / kDesignDpi;
    double widthMm = designWidthMm;
    switch (scale) {
    case PictureScale::Screen:
        size.pixelScale = std::isfinite(screenScale) && screenScale > 0 ? screenScale : 1;
        break;
    case PictureScale::Twice:
        size.pixelScale = 2;
        break;
    case PictureScale::ColumnA4:
    case PictureScale::ColumnA5: {
        // As wide as the text area, or narrower where a tall picture would be taller
        // than the area (iterview's chart follows the window's height).
        const bool a4 = scale == PictureScale::ColumnA4;
        const double areaHeightMm = a4 ? kPageA4HeightMm : kPageA5HeightMm;
        widthMm = std::min(a4 ? kColumnA4Mm : kColumnA5Mm, areaHeightMm * width / height);
        size.pixelScale = widthMm / kMmPerInch * kPrintDpi / width;
        break;
    }
    }
    size.widthMm = widthMm;
    size.heightMm = widthMm * height / width;
    size.pixelsWide = std::max(1, int(std::lround(width * size.pixelScale)));
    size.pixelsHigh = std::max(1, int(std::lround(height * size.pixelScale)));
    // The tag states the pixels actually there over the physical width.
    size.dotsPerInch = size.pixelsWide / (widthMm / kMmPerInch);
    return size;
}

std::string pictureScaleText(PictureScale scale)
{
    switch (scale) {
    case PictureScale::Screen:
        return translatedText("PictureSize", "как на экране");
    case PictureScale::Twice:
        return translatedText("PictureSize", "тот же размер, вдвое больше точек");
    case PictureScale::ColumnA4:
        return translatedText("PictureSize", "по странице A4: в поле 17 × 25,7 см, 300 точек на дюйм");
    case PictureScale::ColumnA5:
        return translatedText("PictureSize", "по странице A5: в поле 12 × 18,2 см, 300 точек на дюйм");
    }
    return {};
}

} // namespace common
