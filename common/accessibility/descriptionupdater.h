// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QWidget;

namespace common {

// Keeps a control's accessible description up to date with what it shows, and tells a
// screen reader of it as announcements are told: a change on its own at once; in a run
// of changes that follow each other faster than kAnnouncementDelayMs (a held key or
// button), the first at once and the last once the program has been idle that long. A
// screen reader that listens is then not sent a new description, soon stale, at every
// step of a hold, and a description equal to the one set is not sent at all. While an
// announcement waits, the description waits for it: the new value is heard first.
//
// The updater is the control's child and ends with it, and with it what waits.
class DescriptionUpdater : public QObject
{
    Q_OBJECT

public:
    explicit DescriptionUpdater(QWidget *control);

    // The control's description is now `text`, its signs and letters said as words (spokenText).
    void setDescription(const QString &text);

private:
    void apply(const QString &text);

    QWidget *m_control;
    QTimer m_quiet;
    std::optional<QString> m_waiting; // the last description of a run, not yet set
    std::optional<QString> m_afterAnnouncement; // a description waiting for an announcement
};

} // namespace common
