// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A sound server of the test's own (tools/audio/null-sink.sh) with a null sink for
// each name, that the test starts, stops and starts again. The constructor points this
// process's sound at it (PULSE_SERVER), so it must run before the first sound.
class SoundServer
{
public:
    // `sinks`' first is the default output at each start.
    explicit SoundServer(const QStringList &sinks);
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // Starts the server and waits until it answers; false, with the reason in `why`,
    // when it does not within 5 s.
    bool start(QString *why);
    // Stops the server by its pid and waits until it has ended.
    void stop();
    // Makes `sink` the default output, as a desktop's sound settings do.
    bool setDefaultSink(const QString &sink);
    // The names of the clients of process `pid` connected to the server now (Qt's
    // sound devices are one, named "QtPulseAudio:PID" by Qt 6.4, otherwise by 6.8).
    QStringList clientsOf(qint64 pid) const;

    // The environment in which pactl and parec reach this server.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_folder;
    QStringList m_sinks;
    QProcess m_server;
};

// What one null sink of a SoundServer plays from now on, recorded with parec (mono
// s16le at 44100 Hz), until the recording is destroyed or the server stops.
class Recording
{
public:
    Recording(const SoundServer &server, const QString &sink);
    ~Recording();
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

    // Whether parec is recording (it has connected to the sink's monitor).
    bool isRecording();
    // The samples recorded so far, and how long they last.
    QByteArray samples();
    double seconds();
    // How long the recording has carried sound so far: its 10 ms frames whose peak
    // lies above the null sink's silence.
    double soundSeconds();

private:
    QProcess m_parec;
    QByteArray m_samples;
};

} // namespace testsupport
