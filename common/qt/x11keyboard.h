// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// Under X11, asks the server for detectable auto-repeat: a held key then sends
// repeated presses and one release when it is let go, instead of a release and
// press pair for every repeat that the toolkit may take for real ones. Does
// nothing on other platforms. Safe to call more than once.
void useDetectableAutoRepeat();

} // namespace common
