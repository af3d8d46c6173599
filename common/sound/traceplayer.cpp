// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sound/traceplayer.h"

#include "common/sound/soundoutput.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace common {

// Plays one trace at a time through a sound output that a separately loaded module makes on the
// first play. Each play stops the sound before it, then copies the samples into a byte array for
// the output. finished() is sent from the module's callback or from a stop that cut a sound short.
TracePlayer::TracePlayer(QObject *parent)
    : QObject(parent)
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

SoundOutput *TracePlayer::output()
{
    if (!m_loaded) {
        // Set before the attempt, so a module that failed to load is neither tried nor warned
        // about again, and play() keeps returning false.
        m_loaded = true;
        // The module lies at the same place beside the programs' folder in the build and when installed.
        QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(MATHVIEWS_SOUND_MODULE)));
        if (const auto create = reinterpret_cast<SoundOutputFactory>(module.resolve(SoundOutputEntry)))
            m_output = create(this, [this] { emit finished(); });
        else
            qWarning("%s", qPrintable(module.errorString()));
    }
    return m_output;
}

bool TracePlayer::play(const ToneTrace &trace)
{
    stop();
    SoundOutput *out = output();
    if (!out)
        return false;
    const QByteArray samples(reinterpret_cast<const char *>(trace.samples.data()),
                             qsizetype(trace.samples.size() * sizeof(std::int16_t)));
    return out->start(samples, trace.sampleRate);
}

void TracePlayer::stop()
{
    if (m_output && m_output->stop())
        emit finished();
}

} // namespace common
