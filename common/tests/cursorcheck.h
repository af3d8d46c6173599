// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/pointcursor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// One row of a table of cursor keys: the keys pressed on a new cursor, then where it
// stands: on the series of the plan's track `track`, at point `index`, saying `spoken`.
struct CursorCase
{
    const char *name;
    std::vector<common::PointCursor::Key> keys;
    int track;
    int index;
    const char *spoken;
};

inline void PrintTo(const CursorCase &c, std::ostream *os) { *os << c.name; }

// The row's name, for the test's name.
inline std::string cursorCaseName(const testing::TestParamInfo<CursorCase> &info) { return info.param.name; }

// Presses the keys of `c` on a new cursor over `plan`, then checks where it stands.
inline void expectCursorAfterKeys(const common::CursorPlan &plan, const CursorCase &c)
{
    common::PointCursor cursor(plan);
    for (common::PointCursor::Key key : c.keys)
        cursor.press(key);
    EXPECT_EQ(cursor.currentTrack().series, plan.tracks.at(std::size_t(c.track)).series);
    EXPECT_EQ(cursor.index(), c.index);
    EXPECT_EQ(cursor.spokenText(), c.spoken);
}

} // namespace testsupport
