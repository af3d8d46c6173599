// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace common {

// A picture's file, written beside the one it replaces and renamed over it only when
// complete, so that a failure leaves whatever was there (a link is followed to the
// file it leads to, and stays a link). The file being written has a name of its own no
// longer than the folder allows, also beside a name of the longest length.
class PictureFile
{
    Q_DECLARE_TR_FUNCTIONS(common::PictureFile)

public:
    // What lies at `path`: nothing yet, a regular file (also behind a symbolic link),
    // or anything else, which a picture never replaces (`reason` says why).
    enum class Target { New, RegularFile, Refused };
    static Target targetOf(const QString &path, QString *reason = nullptr);
    // Why a picture may not be written to `path`, or nothing when it may: there is
    // nothing there yet, or a regular file (also behind a symbolic link) that the user
    // may write. A folder, a device, a FIFO, a socket or a link that leads nowhere a
    // picture never replaces.
    static QString refusal(const QString &path);
    // Why a file could not be written to `path`. Writing failed with `error`
    // (`errorText`); that alone does not tell a file one may not write from a full
    // disk, so the folder and the file are looked at again.
    static QString failureReason(const QString &path, QFileDevice::FileError error, const QString &errorText);

    explicit PictureFile(const QString &path);
    ~PictureFile();
    PictureFile(const PictureFile &) = delete;
    PictureFile &operator=(const PictureFile &) = delete;

    // Opens the file the picture is written to, beside the target.
    bool open();
    // Where the picture is written, once open() has succeeded.
    QFile *device() { return &m_file; }
    QFileDevice::FileError error() const;
    QString errorString() const;
    // Writes out what is buffered, to the disk, and puts the file in place of the target.
    bool commit();
    // Removes the file being written; the target stays as it was.
    void cancelWriting();

private:
    void setError(QFileDevice::FileError error, const QString &text);

    QFile m_file;
    QFileDevice::FileError m_error = QFileDevice::NoError;
    QString m_errorText;
    QString m_target;       // the file replaced, behind any links
    QByteArray m_temporary; // the file being written, while it is there
};

} // namespace common
