// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

namespace testsupport {

// Another program that holds the clipboard, as a student's browser or editor does:
// one that gives its text, one that never answers, or one that dies as it answers.
// Its scripts are tools/x11/clipboard-owner.py and tools/x11/stalled-owner.py.
class ForeignOwner
{
public:
    enum class Selection { Clipboard, Primary };

    // `sourceDir` is the project's root, where the owners' scripts are.
    explicit ForeignOwner(QString sourceDir);
    ~ForeignOwner();
    ForeignOwner(const ForeignOwner &) = delete;
    ForeignOwner &operator=(const ForeignOwner &) = delete;

    // Takes a selection in another process: `how` is "text" (it gives `text`, or the
    // contents of the file `text` names after an @; the clipboard only), "stall" or
    // "die". Returns whether the process holds it; errors() says why not.
    bool start(const QString &how, const QString &text = {}, Selection selection = Selection::Clipboard);
    // Ends the process, if it runs.
    void stop();
    // What the process wrote to its standard error.
    QString errors();

private:
    QString m_sourceDir;
    QProcess m_process;
};

} // namespace testsupport
