// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QStringList>

namespace testsupport {

// What the windows hand to the screen reader's bridge as announcements, each one's
// text in order, recorded while an object of this class lives: it installs itself as
// the accessibility update handler, which takes the events in the bridge's place.
// Announcements are delivered only while the bridge is active, so the test runs with
// accessibility on in a D-Bus session of its own.
class Announcements
{
public:
    Announcements();
    ~Announcements();
    Announcements(const Announcements &) = delete;
    Announcements &operator=(const Announcements &) = delete;

    // Every text recorded since the start or the last clear().
    const QStringList &texts() const { return m_texts; }
    // The last text recorded, or an empty one.
    QString last() const { return m_texts.isEmpty() ? QString() : m_texts.last(); }
    // The announcements recorded and, as "description of" and the control's object
    // name, the accessible descriptions told, in the order the bridge was given them.
    const QStringList &inOrder() const { return m_inOrder; }
    void clear()
    {
        m_texts.clear();
        m_inOrder.clear();
    }

private:
    static void record(QAccessibleEvent *event);

    QStringList m_texts;
    QStringList m_inOrder;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace testsupport
