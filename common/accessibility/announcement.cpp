// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/announcement.h"

#include "common/accessibility/accessibility.h"
#include "common/heldkey.h"
#include "common/platform/x11keyboard.h"
#include "common/spokentext.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace common {

namespace {

// How long after its last press a key still counts as held where the server cannot be
// asked, should its release be lost (the focus moved to another program meanwhile).
constexpr int kHeldKeyMs = 600;

// Whether a key is held down (common::HeldKey), from every key event of the program.
// A held key's steps come some 30 ms apart, but a busy program (a screen reader
// asking much of it) or a busy server may take longer than kAnnouncementDelayMs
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
        case QEvent::KeyRelease:
            // A key from the window system passes here once for its window and again
            // for each widget it goes to: it counts once.
            if (event == m_lastEvent && event->type() == m_lastType &&
                static_cast<QKeyEvent *>(event)->timestamp() == m_lastTime && m_lastTime != 0)
                return false;
            m_lastEvent = event;
            m_lastType = event->type();
            m_lastTime = static_cast<QKeyEvent *>(event)->timestamp();
            break;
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
};

struct Announcer
{
    QTimer timer;
    HeldKeyFilter heldKey;
    QPointer<QObject> source;
    QString text;
    bool repeat = false;
    QPointer<QObject> lastSource;
    QString lastText;
    // What waits for the waiting announcement to be told first.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> after;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The notification that speaks the announcements of one window. Orca reads a
// notification out as it is shown (its role word, then its name), wherever the
// focus is; it paints nothing and is hidden again at once.
QWidget *notificationOf(QWidget *window)
{
    auto *n = window->findChild<QWidget *>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (!n) {
        n = new QWidget(window);
        n->setObjectName(QStringLiteral("announcement"));
        n->setAttribute(Qt::WA_TransparentForMouseEvents);
        n->setFocusPolicy(Qt::NoFocus);
        n->setGeometry(0, 0, 1, 1);
        n->hide();
        markNotification(n);
    }
    return n;
}
#endif

void deliver(QObject *source, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    auto *widget = qobject_cast<QWidget *>(source);
    if (!widget)
        return;
    QWidget *n = notificationOf(widget->window());
    n->setAccessibleName(text);
    n->show();
    n->hide();
#endif
}

Announcer &announcer()
{
    static Announcer *a = [] {
        auto *created = new Announcer;
        created->timer.setSingleShot(true);
        created->timer.setInterval(kAnnouncementDelayMs);
        qApp->installEventFilter(&created->heldKey);
        QObject::connect(&created->timer, &QTimer::timeout, [created] {
            // A held key's last step is told once it is released.
            if (created->heldKey.held()) {
                created->timer.start();
                return;
            }
            const QString text = std::exchange(created->text, QString());
            QObject *source = created->source;
            created->source = nullptr;
            const bool repeat = std::exchange(created->repeat, false);
            if (source && !text.isEmpty() && QAccessible::isActive()
                && (repeat || source != created->lastSource || text != created->lastText)) {
                created->lastSource = source;
                created->lastText = text;
                deliver(source, text);
            }
            for (auto &[context, then] : std::exchange(created->after, {}))
                if (context)
                    then();
        });
        // The timer lives as long as the application object, not beyond it.
        QObject::connect(qApp, &QObject::destroyed, [created] { created->timer.stop(); });
        return created;
    }();
    return *a;
}

} // namespace

QString spokenText(const QString &text)
{
    return QString::fromStdString(spokenText(text.toStdString()));
}

void afterAnnouncement(QObject *context, std::function<void()> then)
{
    if (!qApp || !announcer().timer.isActive()) {
        then();
        return;
    }
    announcer().after.emplace_back(context, std::move(then));
}

void announce(QObject *source, const QString &text, AnnouncementRepeat repeat)
{
    if (!source || !qApp)
        return;
    Announcer &a = announcer();
    a.source = source;
    a.text = spokenText(text);
    a.repeat = repeat == AnnouncementRepeat::Speak;
    a.timer.start();
}

} // namespace common
