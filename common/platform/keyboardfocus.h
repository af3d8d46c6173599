// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace common {

// The keyboard focus of one window as a keyboard user meets it: the window asks
// to be active when it is shown (a bare X server has no window manager to do it),
// the first control of its tab order takes the focus when the window first
// becomes active, and memos, charts and radio items, whose style shows no focus,
// get a dotted focus frame while they have it.
class KeyboardFocus : public QObject
{
    Q_OBJECT

public:
    // Sets this up for `window`, whose tab order starts at `first`; owned by the window.
    static KeyboardFocus *install(QWidget *window, QWidget *first);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardFocus(QWidget *window, QWidget *first);
    // Whether `w` shows its focus only through the frame.
    static bool needsFrame(const QWidget *w);
    void follow(QWidget *now);

    QWidget *m_window;
    QPointer<QWidget> m_first;
    QWidget *m_frame;
    QPointer<QWidget> m_framed;
    bool m_activated = false;
};

} // namespace common
