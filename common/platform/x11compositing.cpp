// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/x11compositing.h"

#include <QByteArray>
#include <QGuiApplication>

// Xlib last: its macros (None, Bool, KeyPress ...) clash with Qt's names.
#include <X11/Xlib.h>

namespace common {

bool x11CompositingActive()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return selection != 0 && XGetSelectionOwner(display, selection) != 0;
}

} // namespace common
