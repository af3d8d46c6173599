#pragma once

#include <QFont>

namespace common {

// The font families the windows are designed with.
enum class DesignFamily { MsSansSerif, TimesNewRoman, Tahoma };

// A font of `family` with the character height `pixelHeight`, mapped to an
// installed metric-compatible family with Cyrillic: MS Sans Serif to Liberation
// Sans, Times New Roman to Liberation Serif, Tahoma to Wine's Tahoma (or DejaVu
// Sans when that is missing).
QFont designFont(DesignFamily family, int pixelHeight, bool bold = false, bool italic = false);

} // namespace common
