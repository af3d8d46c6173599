// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/audiosinkoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace common {

// Plays one buffer of 16-bit mono samples at a time on the default output. A new start() replaces
// the sound playing, and the finished callback runs when the sink runs out of samples, not after
// stop().
AudioSinkOutput::AudioSinkOutput(QObject *parent, std::function<void()> finished)
    : QObject(parent)
    , m_finished(std::move(finished))
{
}

AudioSinkOutput::~AudioSinkOutput()
{
    // The sink reads the buffer until it is gone.
    delete m_sink;
}

bool AudioSinkOutput::start(const QByteArray &samples, int sampleRate)
{
    // The old sound ends even if this call then returns false.
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    // A sink keeps the format it was built with, so another sample rate needs a new sink.
    if (!m_sink || m_sink->format() != format) {
        delete m_sink;
        m_sink = new QAudioSink(device, format, this);
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::IdleState) { // played to its end
                // Leaves the sink in StoppedState before the callback, so stop() called from there
                // returns false.
                m_sink->stop();
                m_finished();
            }
        });
    }
    m_buffer.close();
    m_buffer.setData(samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink->start(&m_buffer);
    return m_sink->error() == QAudio::NoError;
}

bool AudioSinkOutput::stop()
{
    // The sink is null until a first start() gets past the device checks.
    const bool playing = m_sink && m_sink->state() != QAudio::StoppedState;
    if (playing)
        m_sink->stop();
    m_buffer.close();
    return playing;
}

} // namespace common

extern "C" Q_DECL_EXPORT common::SoundOutput *mathviewsSoundOutput(QObject *parent, std::function<void()> finished)
{
    return new common::AudioSinkOutput(parent, std::move(finished));
}
