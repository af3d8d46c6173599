// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/x11keyboard.h"

#include <QGuiApplication>

// Xlib last: its macros (None, Bool, KeyPress ...) clash with Qt's names.
#include <X11/XKBlib.h>

namespace common {

void useDetectableAutoRepeat()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
    XFlush(x11->display());
}

} // namespace common
