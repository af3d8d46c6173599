// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/pointcursor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace common::tests {

// Presses `keys` on a new cursor over `plan`, then checks where it stands: on the
// series of the plan's track `track`, at point `index`, saying `spoken`.
inline void expectCursorAfterKeys(const CursorPlan &plan, const std::vector<PointCursor::Key> &keys, int track,
                                  int index, const char *spoken)
{
    PointCursor cursor(plan);
    for (PointCursor::Key key : keys)
        cursor.press(key);
    EXPECT_EQ(cursor.currentTrack().series, plan.tracks.at(std::size_t(track)).series);
    EXPECT_EQ(cursor.index(), index);
    EXPECT_EQ(cursor.spokenText(), spoken);
}

} // namespace common::tests
