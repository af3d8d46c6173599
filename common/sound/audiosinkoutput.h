// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/sound/soundoutput.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QObject>

class QAudioSink;

namespace common {

// The session's default sound output through Qt Multimedia's audio sink. Each sound
// goes to the output that is the default when it starts, so a change of speakers
// takes effect with the next sound, and a sink that failed (the sound server went
// away) is made anew for it.
class AudioSinkOutput : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    AudioSinkOutput(QObject *parent, std::function<void()> finished);
    ~AudioSinkOutput() override;

    bool start(const QByteArray &samples, int sampleRate) override;
    bool stop() override;

private:
    // The sink stopped by itself: played to its end or failed.
    void ended();

    std::function<void()> m_finished;
    QAudioSink *m_sink = nullptr;
    QAudioDevice m_device; // the output m_sink plays on
    bool m_failed = false;  // m_sink reported an error and is not used again
    bool m_playing = false; // a sound is playing, neither ended nor stopped yet
    QBuffer m_buffer;      // holds the samples playing
};

} // namespace common
