// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace common {

// The font families the windows are designed with.
enum class DesignFamily { MsSansSerif, TimesNewRoman, Tahoma };

// A font of `family` with the character height `pixelHeight`, mapped to an
// installed metric-compatible family with Cyrillic: MS Sans Serif to Liberation
// Sans, Times New Roman to Liberation Serif, Tahoma to Wine's Tahoma (or
// tahomaStandIn() when that is missing).
QFont designFont(DesignFamily family, int pixelHeight, bool bold = false, bool italic = false);

// The family that takes Tahoma's place without Wine's fonts: Liberation Sans,
// narrower than Tahoma, so the titles keep within their designed rectangles.
QString tahomaStandIn();

} // namespace common
