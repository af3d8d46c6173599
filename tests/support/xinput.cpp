// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/xinput.h"

#include <QTest>
#include <QWidget>

// Xlib last: its macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace testsupport {

// Feeds synthetic keyboard and mouse events to the X server over a private connection. The public
// calls are built from key(), button() and moveTo(), which send one event each and flush it, and
// from settle(), which runs the event loop so that the application can handle what arrived.
// Without a usable display m_display stays null: events are then dropped silently, though the
// waits in the key calls still run.
XInput::XInput()
{
    Display *d = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    // A display without XTEST is closed at once and counts as not opened, so isOpen() covers both
    // failures.
    if (d && !XTestQueryExtension(d, &event, &error, &major, &minor)) {
        XCloseDisplay(d);
        d = nullptr;
    }
    m_display = d;
}

XInput::~XInput()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XInput::settle(int ms)
{
    QTest::qWait(ms);
}

void XInput::key(const char *name, bool down)
{
    if (!m_display)
        return;
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(name));
    XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    // Xlib queues requests on the client side; unflushed, the event could still be there during
    // the wait that follows.
    XFlush(m_display);
}

void XInput::keyDown(const char *name)
{
    key(name, true);
    settle();
}

void XInput::keyUp(const char *name)
{
    key(name, false);
    settle();
}

void XInput::tap(const char *name, const char *modifier)
{
    // A person's tap: the key is down for a moment, as from a keyboard. (Press and release
    // within one millisecond would look like the server's auto-repeat to the toolkit.)
    if (modifier)
        key(modifier, true);
    key(name, true);
    settle(30);
    key(name, false);
    if (modifier)
        key(modifier, false);
    settle();
}

void XInput::hold(const char *name, int ms)
{
    key(name, true);
    settle(ms);
    key(name, false);
    settle(150);
}

void XInput::moveTo(const QWidget *w, QPoint at)
{
    if (!m_display)
        return;
    // Device pixels: the server knows nothing of the toolkit's scale factor.
    const QPoint global = w->mapToGlobal(at) * w->devicePixelRatioF();
    // Screen -1 stands for the screen the pointer is on.
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
    XFlush(m_display);
    settle(30);
}

void XInput::button(int button, bool down)
{
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, unsigned(button), down ? True : False, CurrentTime);
    XFlush(m_display);
    settle();
}

void XInput::buttonDown(int button)
{
    this->button(button, true);
}

void XInput::buttonUp(int button)
{
    this->button(button, false);
}

void XInput::click(const QWidget *w, QPoint at, int button)
{
    moveTo(w, at);
    buttonDown(button);
    buttonUp(button);
}

bool XInput::setAutoRepeat(unsigned delayMs, unsigned intervalMs)
{
    if (!m_display)
        return false;
    const bool set = XkbSetAutoRepeatRate(m_display, XkbUseCoreKbd, delayMs, intervalMs);
    // XSync returns once the server has processed the request; the rate is then read back, so 500
    // and 30 must return as QPoint(500, 30).
    XSync(m_display, False);
    return set && autoRepeat() == QPoint(int(delayMs), int(intervalMs));
}

QPoint XInput::autoRepeat() const
{
    unsigned delay = 0, interval = 0;
    if (!m_display || !XkbGetAutoRepeatRate(m_display, XkbUseCoreKbd, &delay, &interval))
        return {};
    return QPoint(int(delay), int(interval));
}

} // namespace testsupport
