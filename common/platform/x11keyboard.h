// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace common {

// Under X11, asks the server for detectable auto-repeat: a held key then sends
// repeated presses and one release when it is let go, instead of a release and
// press pair for every repeat that the toolkit may take for real ones. Does
// nothing on other platforms. Safe to call more than once.
void useDetectableAutoRepeat();

// Under X11, whether the key of X keycode `nativeScanCode` (QKeyEvent::nativeScanCode())
// is down now, as the server has it; nothing on other platforms or for no keycode.
std::optional<bool> keyDownOnServer(std::uint32_t nativeScanCode);

} // namespace common
