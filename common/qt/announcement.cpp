// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/announcement.h"

#include "common/heldkey.h"
#include "common/qt/accessibility.h"
#include "common/qt/x11keyboard.h"
#include "common/spokentext.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace common {

namespace {

// Whether a key is held down (common::HeldKey), from every key event of the program.
// A held key's steps come some 30 ms apart, but a busy program (a screen reader
// asking much of it) or a busy server may take longer than kAnnouncementDelayMs
// between two, which would tell a stale value in the middle of the hold. Under X the
// server has the last word: a key it has up is held no more, whatever events went
// elsewhere or came twice (the accessibility bridge sends each key again).
class HeldKeyFilter : public QObject
{
public:
    bool held() const { return m_key.held() && keyDownOnServer(m_scanCode).value_or(true); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_key.press(key->key(), key->isAutoRepeat(), key->timestamp());
            m_scanCode = key->nativeScanCode();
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

QString spokenSigns(const QString &text)
{
    return QString::fromStdString(spokenSigns(text.toStdString()));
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
    a.text = spokenSigns(text);
    a.repeat = repeat == AnnouncementRepeat::Speak;
    a.timer.start();
}

} // namespace common
