// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/announcement.h"

#include "common/accessibility/accessibility.h"
#include "common/platform/heldkeys.h"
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

struct Announcer
{
    QTimer timer;
    QPointer<QObject> source;
    QString text;
    bool repeat = false;
    QPointer<QObject> lastSource;
    QString lastText;
    // What waits for the waiting announcement to be told first.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> after;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// How many notifications a window takes turns with. A screen reader reads a shown
// notification's name when it comes to the event, which on a busy machine may be after
// the next announcement has been shown: each keeps its text until this many more have
// been told, rather than have its name replaced by the next one's.
constexpr int kNotifications = 8;

// The notification that speaks the window's next announcement. Orca reads a
// notification out as it is shown (its role word, then its name), wherever the
// focus is; it paints nothing and is hidden again at once.
QWidget *notificationOf(QWidget *window)
{
    const QList<QWidget *> made =
        window->findChildren<QWidget *>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    const int next = window->property("mathviewsNextNotification").toInt();
    window->setProperty("mathviewsNextNotification", (next + 1) % kNotifications);
    if (next < made.size())
        return made.at(next);
    auto *n = new QWidget(window);
    n->setObjectName(QStringLiteral("announcement"));
    n->setAttribute(Qt::WA_TransparentForMouseEvents);
    n->setFocusPolicy(Qt::NoFocus);
    n->setGeometry(0, 0, 1, 1);
    n->hide();
    markNotification(n);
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
        watchHeldKeys();
        QObject::connect(&created->timer, &QTimer::timeout, [created] {
            // A held key's last step is told once it is released.
            if (keyHeldDown()) {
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
