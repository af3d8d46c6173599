// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/announcements.h"

#include <QObject>

namespace testsupport {

namespace {

// The recorder events go to, or null when none lives: the accessibility handler is a plain
// function and carries no object of its own.
Announcements *g_recording = nullptr;

} // namespace

// Installing hands back the handler that was in place, which the destructor needs to restore it.
Announcements::Announcements()
    : m_previous(QAccessible::installUpdateHandler(&Announcements::record))
{
    g_recording = this;
}

Announcements::~Announcements()
{
    QAccessible::installUpdateHandler(m_previous);
    g_recording = nullptr;
}

void Announcements::record(QAccessibleEvent *event)
{
    // The handler is installed before the constructor's body sets g_recording, so an event may
    // come while it is still null.
    if (!g_recording)
        return;
    // Descriptions go into m_inOrder only, which keeps texts() and last() to announcements alone.
    if (event->type() == QAccessible::DescriptionChanged && event->object()) {
        g_recording->m_inOrder << QStringLiteral("description of ") + event->object()->objectName();
        return;
    }
    QString text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() != QAccessible::Announcement)
        return;
    text = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
    // Before Qt 6.8 an announcement is the window's notification, shown with the text
    // as its name.
    if (event->type() != QAccessible::ObjectShow)
        return;
    // Any window being shown can send ObjectShow, so the object's name picks out the announcement.
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface || !iface->object() || iface->object()->objectName() != QLatin1String("announcement"))
        return;
    text = iface->text(QAccessible::Name);
#endif
    g_recording->m_texts << text;
    g_recording->m_inOrder << text;
}

} // namespace testsupport
