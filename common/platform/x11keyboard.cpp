// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/x11keyboard.h"

#include <QGuiApplication>

// Xlib last: its macros (None, Bool, KeyPress ...) clash with Qt's names.
#include <X11/XKBlib.h>

namespace common {

// Both functions talk to the X server over the display connection Qt already holds, fetch it anew
// on each call, and return early where there is none, so callers need no platform check.
void useDetectableAutoRepeat()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
    XFlush(x11->display());
}

std::optional<bool> keyDownOnServer(std::uint32_t nativeScanCode)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display() || nativeScanCode == 0 || nativeScanCode > 255)
        return std::nullopt;
    char keys[32] = {};
    XQueryKeymap(x11->display(), keys);
    // The answer has one bit per keycode, lowest first: keycode 38 is bit 6 of byte 4.
    return (keys[nativeScanCode / 8] >> (nativeScanCode % 8) & 1) != 0;
}

} // namespace common
