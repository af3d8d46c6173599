/*
 * Plays a trace as 16-bit mono sound through one QAudioSink, which reads the samples from a
 * QBuffer. play() stops what sounds, builds a new sink only when the sample rate or format
 * differs, then refills the buffer and starts. The end is told by finished(), sent from the sink's
 * idle state or from stop().
 */
#include "common/qt/traceplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>

namespace common {

TracePlayer::TracePlayer(QObject *parent)
    : QObject(parent)
    , m_buffer(new QBuffer(this))
{
}

TracePlayer::~TracePlayer()
{
    stop();
}

TracePlayer *TracePlayer::instance()
{
    static TracePlayer *player = new TracePlayer(QCoreApplication::instance());
    return player;
}

bool TracePlayer::play(const ToneTrace &trace)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(trace.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    if (!m_sink || m_sampleRate != trace.sampleRate || m_sink->format() != format) {
        delete m_sink;
        m_sink = new QAudioSink(device, format, this);
        m_sampleRate = trace.sampleRate;
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::IdleState) { // played to its end
                // Stopping here leads to StoppedState, which this handler ignores and stop()
                // checks for, so finished() is sent once for a trace.
                m_sink->stop();
                emit finished();
            }
        });
    }
    // A copy, since the sink goes on reading after play() has returned; its size is in bytes, so
    // 1000 samples make 2000.
    m_data = QByteArray(reinterpret_cast<const char *>(trace.samples.data()),
                        qsizetype(trace.samples.size() * sizeof(std::int16_t)));
    // QBuffer refuses setData() while it is open.
    m_buffer->close();
    m_buffer->setData(m_data);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink->start(m_buffer);
    return m_sink->error() == QAudio::NoError;
}

void TracePlayer::stop()
{
    if (m_sink && m_sink->state() != QAudio::StoppedState) {
        m_sink->stop();
        emit finished();
    }
    m_buffer->close();
}

} // namespace common
