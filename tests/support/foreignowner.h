// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace testsupport {

// Another program that holds the clipboard, as a student's browser or editor does:
// one that gives its text, one that never answers, or one that dies as it answers
// (tools/x11/clipboard-owner.py and tools/x11/stalled-owner.py, Tk programs); and
// one of our own that answers in the ways other programs do, well or badly
// (selection-owner, built with the tests).
class ForeignOwner
{
public:
    enum class Selection { Clipboard, Primary };
    // How selection-owner answers.
    enum class Answer {
        Text,     // UTF8_STRING and STRING, by INCR over 64 kB
        String,   // STRING only, in Latin-1
        Stall,    // never
        Trickle,  // by INCR, one byte every 500 ms
        Slow,     // as Text, after `delayMs`
        Integers, // four INTEGERs, format 32, whatever was asked
        Atoms,    // four ATOMs, format 32, whatever was asked
    };

    // `sourceDir` is the project's root, where the owners' scripts are.
    explicit ForeignOwner(QString sourceDir);
    ~ForeignOwner();
    ForeignOwner(const ForeignOwner &) = delete;
    ForeignOwner &operator=(const ForeignOwner &) = delete;

    // Takes a selection in another process: `how` is "text" (it gives `text`, or the
    // contents of the file `text` names after an @; the clipboard only), "stall" or
    // "die". Returns whether the process holds it; errors() says why not.
    bool start(const QString &how, const QString &text = {}, Selection selection = Selection::Clipboard);
    // Takes a selection with selection-owner, which answers `how` with `bytes`
    // (UTF-8; any bytes, NUL included).
    bool answer(Answer how, const QByteArray &bytes = {}, int delayMs = 0, Selection selection = Selection::Clipboard);
    // Ends the process, if it runs: the owner quits.
    void stop();
    // What the process wrote to its standard error.
    QString errors();

private:
    bool started();

    QString m_sourceDir;
    QProcess m_process;
    std::unique_ptr<QTemporaryFile> m_bytes;
};

} // namespace testsupport
