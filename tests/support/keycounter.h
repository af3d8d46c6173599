// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace testsupport {

// Counts the presses and releases of one key that reach the application's windows,
// from its creation on. A test waits on the count to know that keys it sent through
// the server have arrived, rather than for a time.
class KeyCounter : public QObject
{
public:
    explicit KeyCounter(int key)
        : m_key(key)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once per key event: at the window it was sent to.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
            static_cast<QKeyEvent *>(event)->key() == m_key)
            ++(event->type() == QEvent::KeyPress ? presses : releases);
        return false;
    }

    int presses = 0;
    int releases = 0;

private:
    int m_key;
};

} // namespace testsupport
