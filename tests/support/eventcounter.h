// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>

#include <utility>

namespace testsupport {

// Counts the events of each type that each watched object receives.
class EventCounter : public QObject
{
public:
    // Counts the events `object` receives from now on.
    void watch(QObject *object) { object->installEventFilter(this); }

    int count(QObject *watched, QEvent::Type type) const { return m_counts.value({watched, type}); }
    void clear() { m_counts.clear(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++m_counts[{watched, event->type()}];
        return false;
    }

private:
    QHash<std::pair<QObject *, QEvent::Type>, int> m_counts;
};

} // namespace testsupport
