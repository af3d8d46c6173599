// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tonetrace.h"

#include <QObject>

namespace common {

class SoundOutput;

// Plays audio traces on the session's sound output, one at a time: a new one stops
// the one before, so presses in a row never queue sound up. The sound output's
// module is loaded when a trace first plays.
class TracePlayer : public QObject
{
    Q_OBJECT

public:
    explicit TracePlayer(QObject *parent = nullptr);
    ~TracePlayer() override;

    // The player the charts of this program share.
    static TracePlayer *instance();

    // Starts `trace`; false when there is no sound output to play it on.
    bool play(const ToneTrace &trace);
    void stop();

signals:
    // Sent when a trace has played to its end or was stopped.
    void finished();

private:
    // The sound output, loaded on first use; null when its module cannot be loaded.
    SoundOutput *output();

    SoundOutput *m_output = nullptr; // a child of this player
    bool m_loaded = false;
};

} // namespace common
