// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// Under X11, whether a compositing manager runs on the application's screen (it owns
// the _NET_WM_CM_Sn selection): then the screen shows what windows draw, transparent
// pixels included, and may ignore a window's shape, as XWayland under weston does.
// False on other platforms.
bool x11CompositingActive();

} // namespace common
