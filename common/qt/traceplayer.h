#pragma once

#include "common/tonetrace.h"

#include <QByteArray>
#include <QObject>

class QAudioSink;
class QBuffer;

namespace common {

// Plays audio traces on the session's sound output, one at a time: a new one stops
// the one before, so presses in a row never queue sound up.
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
    QAudioSink *m_sink = nullptr;
    QBuffer *m_buffer = nullptr;
    QByteArray m_data;
    int m_sampleRate = 0;
};

} // namespace common
