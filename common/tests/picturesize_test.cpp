// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes of a chart's picture: one physical size for every format, the raster
// copy's pixels and the resolution its tag must state.

#include "common/picturesize.h"
#include "common/printstyle.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using common::PictureScale;

namespace {

struct SizeCase {
    const char *name;
    int width, height;
    PictureScale scale;
    double screenScale;
    double widthMm, heightMm;
    int pixelsWide, pixelsHigh;
    double dpi;
};

void PrintTo(const SizeCase &c, std::ostream *os) { *os << c.name; }

class PictureSizeTest : public testing::TestWithParam<SizeCase>
{
};

TEST_P(PictureSizeTest, Sizes)
{
    const SizeCase &c = GetParam();
    const common::PictureSize size = common::pictureSize(c.width, c.height, c.scale, c.screenScale);
    EXPECT_NEAR(size.widthMm, c.widthMm, 0.001);
    EXPECT_NEAR(size.heightMm, c.heightMm, 0.001);
    EXPECT_EQ(size.pixelsWide, c.pixelsWide);
    EXPECT_EQ(size.pixelsHigh, c.pixelsHigh);
    EXPECT_NEAR(size.dotsPerInch, c.dpi, 0.01);
    // The tag and the pixels give the physical size back.
    EXPECT_NEAR(size.pixelsWide / size.dotsPerInch * 25.4, size.widthMm, 0.001);
    // A PDF's page: A4 or A5 portrait with the picture in its text area, at the top and
    // in the middle of the width; for the other choices the picture's own size.
    const bool a4 = c.scale == PictureScale::ColumnA4, a5 = c.scale == PictureScale::ColumnA5;
    const double pageWidth = a4 ? 210 : a5 ? 148 : c.widthMm;
    const double pageHeight = a4 ? 297 : a5 ? 210 : c.heightMm;
    const double margin = a4 ? 20 : a5 ? 14 : 0;
    EXPECT_NEAR(size.pageWidthMm, pageWidth, 0.001);
    EXPECT_NEAR(size.pageHeightMm, pageHeight, 0.001);
    EXPECT_NEAR(size.topMm, margin, 0.001);
    EXPECT_NEAR(size.leftMm, (pageWidth - c.widthMm) / 2, 0.001);
    EXPECT_GE(size.leftMm, margin - 0.001);
    EXPECT_LE(size.topMm + size.heightMm, pageHeight - margin + 0.001);
}

// derivview's chart is 580 × 700, wingmap's 500 wide, iterview's as high as its window.
INSTANTIATE_TEST_SUITE_P(
    Choices, PictureSizeTest,
    testing::Values(SizeCase{"derivview_screen", 580, 700, PictureScale::Screen, 1, 153.458, 185.208, 580, 700, 96},
                    SizeCase{"derivview_twice", 580, 700, PictureScale::Twice, 1, 153.458, 185.208, 1160, 1400, 192},
                    SizeCase{"derivview_screen_at_2", 580, 700, PictureScale::Screen, 2, 153.458, 185.208, 1160, 1400, 192},
                    SizeCase{"derivview_twice_at_2", 580, 700, PictureScale::Twice, 2, 153.458, 185.208, 1160, 1400, 192},
                    SizeCase{"derivview_screen_at_1_5", 580, 700, PictureScale::Screen, 1.5, 153.458, 185.208, 870, 1050, 144},
                    SizeCase{"wingmap_screen", 500, 400, PictureScale::Screen, 1, 132.292, 105.833, 500, 400, 96},
                    SizeCase{"derivview_a4", 580, 700, PictureScale::ColumnA4, 1, 170, 205.172, 2008, 2423, 300.02},
                    SizeCase{"derivview_a5_at_2", 580, 700, PictureScale::ColumnA5, 2, 120, 144.828, 1417, 1711, 299.93},
                    // Taller than the text area: as high as the area, narrower than it.
                    SizeCase{"iterview_a4", 580, 1050, PictureScale::ColumnA4, 1, 141.962, 257, 1677, 3035, 300.05},
                    SizeCase{"iterview_a5", 580, 1050, PictureScale::ColumnA5, 1, 100.533, 182, 1187, 2150, 299.90},
                    SizeCase{"bad_screen_scale", 100, 50, PictureScale::Screen, 0, 26.458, 13.229, 100, 50, 96}),
    [](const testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.name); });

TEST(PictureSize, EveryChoiceHasAText)
{
    std::set<std::string> texts;
    for (PictureScale s : {PictureScale::Screen, PictureScale::Twice, PictureScale::ColumnA4, PictureScale::ColumnA5})
        texts.insert(common::pictureScaleText(s));
    EXPECT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts.count(""), 0u);
}

// No two of a chart's lines look alike in print, up to twelve lines, and every one
// is a grey (a printer makes one grey of (220, 0, 0) and (224, 0, 0)).
// The main line is the strongest of the print picture, and never thinner than it
// is on the screen.
TEST(PrintStyle, MainLineIsTheWidest)
{
    struct Case { double own, widestOther, width; };
    for (const Case c : {Case{1, 1, 3}, Case{1, 2, 3}, Case{3, 1, 3}, Case{1, 3, 4}, Case{5, 2, 5}, Case{2, 4.5, 5.5}})
        EXPECT_DOUBLE_EQ(common::printMainWidth(c.own, c.widestOther), c.width) << c.own << " " << c.widestOther;
}

// A grid a photocopy keeps: at least a design pixel wide and darker than the
// screen's light grey (226), lighter than the lines' greys.
TEST(PrintStyle, GridSurvivesACopy)
{
    const common::PrintGrid grid = common::printGrid();
    EXPECT_GE(grid.width, 1.0);
    EXPECT_LE(common::redOf(grid.colour), 160);
    EXPECT_GT(common::redOf(grid.colour), common::redOf(common::printLine(11).colour));
    EXPECT_EQ(common::redOf(grid.colour), common::greenOf(grid.colour));
    EXPECT_EQ(common::greenOf(grid.colour), common::blueOf(grid.colour));
}

TEST(PrintStyle, LinesDifferInColourOrDash)
{
    std::set<std::pair<common::TColor, int>> seen;
    for (int i = 0; i < 12; ++i) {
        const common::PrintLine line = common::printLine(i);
        EXPECT_TRUE(seen.insert({line.colour, int(line.dash)}).second) << "line " << i;
        EXPECT_EQ(common::redOf(line.colour), common::greenOf(line.colour)) << "line " << i;
        EXPECT_EQ(common::greenOf(line.colour), common::blueOf(line.colour)) << "line " << i;
    }
    EXPECT_EQ(common::printLine(0).colour, common::clBlack);
    EXPECT_EQ(common::printLine(0).dash, common::LineDash::Solid);
}

} // namespace
