// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/keyboardfocus.h"

#include "common/platform/x11keyboard.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

namespace common {

namespace {

// A dotted rectangle over its parent, transparent to the mouse: black dots on a
// white line, so it shows on any background.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r);
    }
    void resizeEvent(QResizeEvent *) override
    {
        // Only the outline: the control below stays visible.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(1, 1, -1, -1))));
    }
};

} // namespace

KeyboardFocus *KeyboardFocus::install(QWidget *window, QWidget *first)
{
    return new KeyboardFocus(window, first);
}

KeyboardFocus::KeyboardFocus(QWidget *window, QWidget *first)
    : QObject(window)
    , m_window(window)
    , m_first(first)
    , m_frame(new FocusFrame(window))
{
    setObjectName(QStringLiteral("keyboardFocus"));
    // A held key is one press for the controls that act on its release.
    useDetectableAutoRepeat();
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

bool KeyboardFocus::needsFrame(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QRadioButton *>(w);
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // Queued: the window must be mapped before it can take the input focus.
            QTimer::singleShot(0, m_window, [w = m_window] {
                if (w->isVisible() && !w->isActiveWindow())
                    w->activateWindow();
            });
            break;
        case QEvent::WindowActivate:
            if (!m_activated && m_first) {
                m_activated = true;
                m_first->setFocus(Qt::ActiveWindowFocusReason);
            }
            break;
        default:
            break;
        }
    } else if (watched == m_framed && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                                       event->type() == QEvent::Hide)) {
        follow(m_framed);
    }
    return false;
}

void KeyboardFocus::follow(QWidget *now)
{
    if (m_framed && m_framed != now)
        m_framed->removeEventFilter(this);
    if (!now || now->window() != m_window || !needsFrame(now) || !now->isVisible()) {
        m_framed = nullptr;
        m_frame->hide();
        return;
    }
    if (m_framed != now) {
        m_framed = now;
        now->installEventFilter(this);
    }
    m_frame->setGeometry(QRect(now->mapTo(m_window, QPoint(0, 0)), now->size()));
    m_frame->raise();
    m_frame->show();
    m_frame->update();
}

} // namespace common
