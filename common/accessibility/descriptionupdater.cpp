// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/descriptionupdater.h"

#include "common/accessibility/announcement.h"

#include <QWidget>

#include <utility>

namespace common {

DescriptionUpdater::DescriptionUpdater(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kAnnouncementDelayMs);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        if (m_waiting)
            apply(*std::exchange(m_waiting, std::nullopt));
    });
}

void DescriptionUpdater::setDescription(const QString &described)
{
    const QString text = spokenText(described);
    if (m_quiet.isActive())
        m_waiting = text; // within a run: the latest waits for the run to end
    else
        apply(text);
    m_quiet.start();
}

void DescriptionUpdater::apply(const QString &text)
{
    // A waiting announcement, the value a key changed, is told before the description;
    // what the description then says is the latest one, also of a run not yet ended.
    const bool queued = m_afterAnnouncement.has_value();
    m_afterAnnouncement = text;
    if (queued)
        return;
    afterAnnouncement(this, [this] {
        QString latest = *std::exchange(m_afterAnnouncement, std::nullopt);
        if (m_waiting)
            latest = *std::exchange(m_waiting, std::nullopt);
        // Setting a description tells a screen reader of it, even when it is the same.
        if (m_control->accessibleDescription() != latest)
            m_control->setAccessibleDescription(latest);
    });
}

} // namespace common
