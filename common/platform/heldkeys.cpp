// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/heldkeys.h"

#include "common/heldkey.h"
#include "common/platform/x11keyboard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>

#include <cstdint>

namespace common {

namespace {

// How long after its last press a key still counts as held where the server cannot be
// asked, should its release be lost (the focus moved to another program meanwhile).
constexpr int kHeldKeyMs = 600;

// Whether a key is held down (common::HeldKey), from every key event of the program.
// A held key's steps come some 30 ms apart, but a busy program (a screen reader
// asking much of it) or a busy server may take longer than an announcement's delay
// between two, which would tell a stale value in the middle of the hold. Under X the
// server has the last word: a key it has up is held no more, whatever events went
// elsewhere or came twice (the accessibility bridge sends each key again). Where it
// cannot be asked (another platform, a key without an X keycode), a key counts as
// held no longer than kHeldKeyMs after its last press, should its release be lost.
class HeldKeyFilter : public QObject
{
public:
    bool held() const
    {
        if (!m_key.held())
            return false;
        if (const std::optional<bool> down = keyDownOnServer(m_scanCode))
            return *down;
        return m_sincePress.isValid() && m_sincePress.elapsed() < kHeldKeyMs;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // A key from the window system passes here once for its window and again
            // for each widget it goes to, or its parents: it counts once. The
            // accessibility bridge sends each key again, without a time, and that copy
            // too comes to the window first.
            const auto time = static_cast<QKeyEvent *>(event)->timestamp();
            const bool same = event == m_lastEvent && event->type() == m_lastType && time == m_lastTime;
            if (same && !watched->isWindowType() && (m_lastAtWindow || time != 0))
                return false;
            m_lastEvent = event;
            m_lastType = event->type();
            m_lastTime = time;
            m_lastAtWindow = watched->isWindowType();
            break;
        }
        default:
            break;
        }
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_key.press(key->key(), key->isAutoRepeat(), key->timestamp());
            m_scanCode = key->nativeScanCode();
            m_sincePress.start();
            break;
        }
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_key.release(key->key(), key->isAutoRepeat(), key->timestamp());
            break;
        }
        case QEvent::ApplicationStateChange:
            if (watched == qApp && QGuiApplication::applicationState() != Qt::ApplicationActive)
                m_key.keyboardLost();
            break;
        default:
            break;
        }
        return false;
    }

private:
    HeldKey m_key;
    std::uint32_t m_scanCode = 0; // the X keycode of the newest key pressed
    QElapsedTimer m_sincePress;
    const QEvent *m_lastEvent = nullptr; // the key event seen last, to know it again
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTime = 0;
    bool m_lastAtWindow = false; // whether it came to its window first
};

HeldKeyFilter *g_filter = nullptr;

} // namespace

void watchHeldKeys()
{
    if (g_filter || !qApp)
        return;
    g_filter = new HeldKeyFilter;
    qApp->installEventFilter(g_filter);
    // The filter lives as long as the application object, not beyond it.
    QObject::connect(qApp, &QObject::destroyed, [] {
        delete g_filter;
        g_filter = nullptr;
    });
}

bool keyHeldDown()
{
    watchHeldKeys();
    return g_filter && g_filter->held();
}

} // namespace common
