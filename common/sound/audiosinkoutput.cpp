// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sound/audiosinkoutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QMediaDevices>

#include <pulse/pulseaudio.h>

namespace common {

namespace {

// The sound server's default output by name, asked of the server itself: Qt 6.4
// keeps the default it saw at its start, whatever the desktop's sound settings choose
// later. Empty when no sound server answers within a quarter of a second.
QByteArray serverDefaultSink()
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return {};
    QByteArray name;
    bool answered = false;
    struct Answer {
        QByteArray *name;
        bool *answered;
    } answer{&name, &answered};
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "mathviews");
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const QDeadlineTimer deadline(250);
        pa_operation *asked = nullptr;
        while (!answered && !deadline.hasExpired()) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            if (state == PA_CONTEXT_READY && !asked) {
                asked = pa_context_get_server_info(
                    context,
                    [](pa_context *, const pa_server_info *info, void *data) {
                        const auto *to = static_cast<Answer *>(data);
                        if (info && info->default_sink_name)
                            *to->name = info->default_sink_name;
                        *to->answered = true;
                    },
                    &answer);
                if (!asked)
                    break;
            }
            if (pa_mainloop_prepare(loop, int(qMax<qint64>(deadline.remainingTime(), 1) * 1000)) < 0 ||
                pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        if (asked)
            pa_operation_unref(asked);
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return name;
}

// The output a sound starts on now: the sound server's default as it is this moment.
QAudioDevice currentOutput()
{
    if (const QByteArray name = serverDefaultSink(); !name.isEmpty())
        for (const QAudioDevice &device : QMediaDevices::audioOutputs())
            if (device.id() == name)
                return device;
    return QMediaDevices::defaultAudioOutput();
}

} // namespace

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
    stop();
    const QAudioDevice device = currentOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    // The sink is kept while it can serve: same output, same format, no failure.
    if (!m_sink || m_failed || m_sink->format() != format || m_device.id() != device.id()) {
        delete m_sink;
        m_sink = new QAudioSink(device, format, this);
        m_device = device;
        m_failed = false;
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // Idle: the samples have all been played; stopped while playing: the
            // output failed (the sound server went away). Either way nothing sounds
            // any more. What stop() itself stops is not reported.
            if (m_playing && (state == QAudio::IdleState || state == QAudio::StoppedState))
                ended();
        });
    }
    m_buffer.close();
    m_buffer.setData(samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink->start(&m_buffer);
    if (m_sink->error() == QAudio::NoError && m_sink->state() != QAudio::StoppedState) {
        m_playing = true;
        return true;
    }
    m_failed = true;
    m_sink->stop();
    m_buffer.close();
    return false;
}

void AudioSinkOutput::ended()
{
    m_playing = false;
    // Stopped by itself, the sink has failed; idle, it has played to the end.
    const QAudio::Error error = m_sink->error();
    if (m_sink->state() == QAudio::StoppedState || (error != QAudio::NoError && error != QAudio::UnderrunError))
        m_failed = true;
    m_sink->stop();
    m_buffer.close();
    m_finished();
}

bool AudioSinkOutput::stop()
{
    const bool playing = m_playing;
    m_playing = false;
    if (m_sink && m_sink->state() != QAudio::StoppedState)
        m_sink->stop();
    m_buffer.close();
    return playing;
}

} // namespace common

extern "C" Q_DECL_EXPORT common::SoundOutput *mathviewsSoundOutput(QObject *parent, std::function<void()> finished)
{
    return new common::AudioSinkOutput(parent, std::move(finished));
}
