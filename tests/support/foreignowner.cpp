// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/foreignowner.h"

namespace testsupport {

ForeignOwner::ForeignOwner(QString sourceDir)
    : m_sourceDir(std::move(sourceDir))
{
}

ForeignOwner::~ForeignOwner()
{
    // Ends the process before the members go, m_bytes with the file it was given among them.
    stop();
}

// Any `how` but "text" is passed on to the stalled owner as its mode; with "text", `selection` is
// not used.
bool ForeignOwner::start(const QString &how, const QString &text, Selection selection)
{
    stop();
    if (how == QLatin1String("text"))
        m_process.start(m_sourceDir + QStringLiteral("/tools/x11/clipboard-owner.py"), {text});
    else
        m_process.start(m_sourceDir + QStringLiteral("/tools/x11/stalled-owner.py"),
                        {selection == Selection::Primary ? QStringLiteral("primary") : QStringLiteral("clipboard"), how});
    return started();
}

bool ForeignOwner::answer(Answer how, const QByteArray &bytes, int delayMs, Selection selection)
{
    stop();
    // Indexed by Answer, so the order must follow the enum: Answer::Slow is 4, and kModes[4] is
    // "slow".
    static const char *const kModes[] = {"text", "string", "stall", "trickle", "slow", "integer", "atom"};
    // The bytes travel in a file because a command-line argument cannot hold a NUL. The member
    // keeps the file on disk after this call returns, and the flush puts the bytes there before
    // the process starts.
    m_bytes = std::make_unique<QTemporaryFile>();
    if (!m_bytes->open() || m_bytes->write(bytes) != bytes.size() || !m_bytes->flush())
        return false;
    m_process.start(QStringLiteral(MATHVIEWS_SELECTION_OWNER),
                    {selection == Selection::Primary ? QStringLiteral("primary") : QStringLiteral("clipboard"),
                     QString::fromLatin1(kModes[int(how)]), QLatin1Char('@') + m_bytes->fileName(),
                     QString::number(delayMs)});
    return started();
}

bool ForeignOwner::started()
{
    // Blocks for up to 10 seconds; silence or a first line other than "ready" counts as failure.
    return m_process.waitForReadyRead(10000) && m_process.readLine().trimmed() == "ready";
}

void ForeignOwner::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // QProcess runs one program at a time, so the old one must be gone before the next start.
        m_process.waitForFinished();
    }
}

QString ForeignOwner::errors()
{
    // Reading empties the buffer: a second call returns only what was written since.
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}

} // namespace testsupport
