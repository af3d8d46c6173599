// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/qt/soundoutput.h"

#include <QBuffer>
#include <QObject>

class QAudioSink;

namespace common {

// The session's default sound output through Qt Multimedia's audio sink.
class AudioSinkOutput : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    AudioSinkOutput(QObject *parent, std::function<void()> finished);
    ~AudioSinkOutput() override;

    bool start(const QByteArray &samples, int sampleRate) override;
    bool stop() override;

private:
    std::function<void()> m_finished;
    QAudioSink *m_sink = nullptr;
    QBuffer m_buffer; // holds the samples playing
};

} // namespace common
