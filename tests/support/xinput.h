// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QWidget;
struct _XDisplay; // Xlib's Display

namespace testsupport {

// Real X input through the XTEST extension, on a connection of its own to the
// display the application runs on: the server routes it as it routes a
// keyboard's and a mouse's, to the focused window and the window under the
// pointer, with auto-repeat for held keys. Each call flushes and then lets the
// application's event loop run for a moment.
class XInput
{
public:
    XInput();
    ~XInput();
    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;

    // Whether the display could be opened and has XTEST.
    bool isOpen() const { return m_display != nullptr; }

    // Presses or releases the key named by its X keysym name ("F2", "Return", "KP_Enter",
    // "Escape", "Tab", "Shift_L", "space", "Up", "Control_L", "v").
    void keyDown(const char *key);
    void keyUp(const char *key);
    // Presses and releases a key, with `modifier` ("Shift_L", "Control_L") held when given.
    void tap(const char *key, const char *modifier = nullptr);
    // Holds a key down for `ms` milliseconds, the event loop running meanwhile.
    void hold(const char *key, int ms);

    // Moves the pointer to `at` in `w`'s coordinates.
    void moveTo(const QWidget *w, QPoint at);
    // Presses or releases mouse button 1 (left), 2 (middle) or 3 (right) where the pointer is.
    void buttonDown(int button);
    void buttonUp(int button);
    // Moves to `at` in `w` and clicks `button` there.
    void click(const QWidget *w, QPoint at, int button = 1);

    // Lets the application's event loop run for `ms` milliseconds.
    static void settle(int ms = 60);

    // The server's auto-repeat of a held key: its first repeat `delayMs` after the
    // press, then one every `intervalMs`, for every client of the display. Returns
    // whether the server took it; autoRepeat() reads it back, as {delay, interval}.
    bool setAutoRepeat(unsigned delayMs, unsigned intervalMs);
    QPoint autoRepeat() const;

private:
    void key(const char *name, bool down);
    void button(int button, bool down);

    ::_XDisplay *m_display = nullptr;
};

} // namespace testsupport
