// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/soundserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace testsupport {

namespace {

// Runs pactl with `args` against the server of `environment`; whether it succeeded.
bool pactl(const QProcessEnvironment &environment, const QStringList &args, QString *output = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("pactl"), args);
    // Also false when pactl could not be started; `output` is then left as it was.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    // Filled even when pactl fails, so that start() can quote its error message.
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

SoundServer::SoundServer(const QStringList &sinks)
    : m_sinks(sinks)
{
    // environment() can be used here because m_folder is constructed before this body runs.
    qputenv("PULSE_SERVER", environment().value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
    // A PULSE_SINK left set would outrank the server's default, and setDefaultSink() would not
    // move this process's sound.
    qunsetenv("PULSE_SINK");
}

SoundServer::~SoundServer()
{
    // The server must end before the members go, since m_folder deletes the directory it works in.
    stop();
}

QProcessEnvironment SoundServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The socket lies in the folder that start() passes to the script, so the address stays the
    // same over restarts.
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_folder.filePath(QStringLiteral("native")));
    environment.remove(QStringLiteral("PULSE_SINK"));
    environment.remove(QStringLiteral("PULSE_SOURCE"));
    return environment;
}

bool SoundServer::start(QString *why)
{
    stop();
    m_server.setProcessChannelMode(QProcess::ForwardedChannels);
    m_server.start(QStringLiteral(MATHVIEWS_SOURCE_DIR "/tools/audio/null-sink.sh"), QStringList{m_folder.path()} + m_sinks);
    if (!m_server.waitForStarted(5000)) {
        *why = QStringLiteral("the sound server did not start: ") + m_server.errorString();
        return false;
    }
    const QDeadlineTimer deadline(5000);
    QString answer;
    while (!pactl(environment(), {QStringLiteral("info")}, &answer)) {
        // Tested only after a failed try, so pactl is asked at least once. A server that has
        // already exited ends the wait at once instead of using up the 5 s.
        if (deadline.hasExpired() || m_server.state() != QProcess::Running) {
            QFile log(m_folder.filePath(QStringLiteral("server.log")));
            *why = QStringLiteral("the sound server does not answer: ") + answer +
                   (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
            stop();
            return false;
        }
        QThread::msleep(50);
    }
    // Set again at each start, as a new server process does not know the earlier choice. The list
    // of sinks must not be empty, since first() needs an element.
    if (!setDefaultSink(m_sinks.first())) {
        *why = QStringLiteral("the sound server has no sink ") + m_sinks.first();
        return false;
    }
    return true;
}

void SoundServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    // The server gets 5 s to shut down by itself before it is killed; either way it has ended on
    // return, so start() can reuse m_server.
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

bool SoundServer::setDefaultSink(const QString &sink)
{
    return pactl(environment(), {QStringLiteral("set-default-sink"), sink});
}

QStringList SoundServer::clientsOf(qint64 pid) const
{
    QString listed;
    if (!pactl(environment(), {QStringLiteral("list"), QStringLiteral("clients")}, &listed))
        return {};
    // One block a client, "Client #N" first; its name and its process among its properties.
    QStringList names;
    static const QRegularExpression name(QStringLiteral("application\\.name = \"([^\"]*)\""));
    // The quotes belong to the search: for pid 123 they keep a client of process 1234 from
    // matching.
    const QString process = QStringLiteral("application.process.id = \"%1\"").arg(pid);
    for (const QString &block : listed.split(QStringLiteral("Client #"), Qt::SkipEmptyParts)) {
        const auto match = name.match(block);
        if (block.contains(process) && match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

Recording::Recording(const SoundServer &server, const QString &sink)
{
    m_parec.setProcessEnvironment(server.environment());
    // Keeps parec's messages on stderr out of the samples read from stdout.
    m_parec.setProcessChannelMode(QProcess::SeparateChannels);
    // Returns before parec has connected, so callers wait for isRecording() before they play what
    // they want recorded.
    m_parec.start(QStringLiteral("parec"),
                  {QStringLiteral("--device=") + sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                   QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                   QStringLiteral("--latency-msec=20")});
}

Recording::~Recording()
{
    if (m_parec.state() != QProcess::NotRunning) {
        m_parec.terminate();
        if (!m_parec.waitForFinished(5000)) {
            m_parec.kill();
            m_parec.waitForFinished();
        }
    }
}

bool Recording::isRecording()
{
    // The null sink's monitor delivers silence as soon as parec is connected.
    return !samples().isEmpty();
}

QByteArray Recording::samples()
{
    // Reading empties the process's buffer, so the pieces are gathered in m_samples and each call
    // returns the recording from its beginning.
    m_samples += m_parec.readAllStandardOutput();
    return m_samples;
}

double Recording::seconds()
{
    // For example, 88200 bytes are 44100 samples of two bytes, which last 1 s.
    return double(samples().size()) / sizeof(std::int16_t) / 44100;
}

double Recording::soundSeconds()
{
    const QByteArray bytes = samples();
    constexpr qsizetype frame = 441; // 10 ms
    const qsizetype count = bytes.size() / qsizetype(sizeof(std::int16_t));
    int loud = 0;
    // Only whole frames count: of 1000 samples, two frames are examined and the last 118 left for
    // a later call, which starts again from the first sample.
    for (qsizetype start = 0; start + frame <= count; start += frame) {
        int peak = 0;
        for (qsizetype i = start; i < start + frame; ++i) {
            std::int16_t v;
            std::memcpy(&v, bytes.constData() + i * sizeof v, sizeof v);
            // Widened to int first, as the magnitude of -32768 does not fit in 16 bits.
            peak = std::max(peak, std::abs(int(v)));
        }
        if (peak > 300)
            ++loud;
    }
    // A second has 100 frames, so 37 loud ones give 0.37 s, wherever they lie in the recording.
    return loud / 100.0;
}

} // namespace testsupport
