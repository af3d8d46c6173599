// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/picturefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// Whether the current user may write `path` (a file or a folder) with `mode`: 0, or
// the errno. The effective user's rights are the ones that count.
int accessError(const QString &path, int mode)
{
    // AT_EACCESS is needed because the plain check goes by the real user's ids. The errno is taken
    // in the same expression, and a failure's is never 0, so callers can test the result as a
    // condition.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace

// Looks twice: lstat() at the name itself, then stat() at what it leads to. Only the pair tells a
// free name from a link that leads nowhere.
PictureFile::Target PictureFile::targetOf(const QString &path, QString *reason)
{
    QString why;
    // Holds `why` by reference, so it hands out the text set just before the call.
    const auto refused = [&] {
        if (reason)
            *reason = why;
        return Target::Refused;
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0)
        return Target::New; // or unreachable, which writing it will tell
    struct stat target {};
    // Something bears the name, yet following it failed. With a -> b -> a the errno is ELOOP; with
    // a -> b and no b it is ENOENT.
    if (::stat(name.constData(), &target) != 0) {
        why = errno == ELOOP ? tr("это символьная ссылка, замкнутая в кольцо")
                             : tr("это символьная ссылка, которая никуда не ведёт");
        return refused();
    }
    if (S_ISREG(target.st_mode))
        return Target::RegularFile;
    if (S_ISDIR(target.st_mode))
        why = tr("это папка");
    else if (S_ISFIFO(target.st_mode))
        why = tr("это не обычный файл, а канал (FIFO); рисунок заменяет только обычный файл");
    else if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))
        why = tr("это не обычный файл, а устройство; рисунок заменяет только обычный файл");
    else
        why = tr("это не обычный файл; рисунок заменяет только обычный файл");
    return refused();
}

// The checks go from the folder inwards to the file, and the first that fails gives the reason;
// `error` decides only when none does.
QString PictureFile::failureReason(const QString &path, QFileDevice::FileError error, const QString &errorText)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists())
        return tr("папки «%1» нет").arg(folderName);
    if (!folder.isDir())
        return tr("«%1» — не папка").arg(folderName);
    // The limit counts bytes, not letters: 126 Cyrillic letters and ".png" make 256 bytes in
    // UTF-8, too long for a limit of 255. A result of -1 means no known limit, and the check is
    // skipped.
    const long longest = ::pathconf(QFile::encodeName(folder.filePath()).constData(), _PC_NAME_MAX);
    if (longest > 0 && QFile::encodeName(info.fileName()).size() > longest)
        return tr("имя файла слишком длинное");
    const QString readOnlyMedium = tr("папка «%1» лежит на носителе, доступном только для чтения");
    // Both rights are needed even to replace a file, since open() creates a new one in this folder
    // and commit() renames it.
    if (const int folderError = accessError(folder.filePath(), W_OK | X_OK))
        return folderError == EROFS ? readOnlyMedium.arg(folderName)
                                    : tr("нет права записи в папку «%1»").arg(folderName);
    if (info.exists()) {
        if (const int fileError = accessError(path, W_OK))
            return fileError == EROFS ? readOnlyMedium.arg(folderName)
                                      : tr("файл защищён от записи или принадлежит другому пользователю");
    }
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return tr("нет права записи в папку «%1» или в этот файл").arg(folderName);
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return tr("файл не удалось записать до конца; может быть, диск заполнен");
    // In a folder with the sticky bit, such as /tmp, a user may create files but not rename over
    // another user's, which the rights checked above do not show.
    case QFileDevice::RenameError:
        return tr("прежний файл не удалось заменить: папка не даёт заменять чужие файлы");
    default:
        return tr("файл не удалось записать (%1)").arg(errorText);
    }
}

// A free name passes without a look at its folder; a folder that does not allow writing shows only
// when open() fails.
QString PictureFile::refusal(const QString &path)
{
    QString why;
    const Target target = targetOf(path, &why);
    if (target == Target::Refused)
        return why;
    // A file one may not write is not replaced either, though the folder would allow it.
    if (target == Target::RegularFile && accessError(path, W_OK) != 0)
        return failureReason(path, QFileDevice::NoError, QString());
    return QString();
}

PictureFile::PictureFile(const QString &path)
    : m_target(path)
{
    // Followed as far as it leads, as QSaveFile does: a link to a link to the file.
    QFileInfo link(path);
    // The bound ends a ring of links; m_target then stays the path as given. Without following
    // links, the rename in commit() would replace the link itself.
    for (int depth = 0; depth < 40 && link.isSymLink(); ++depth)
        link.setFile(link.symLinkTarget());
    if (!link.isSymLink())
        m_target = link.filePath();
}

PictureFile::~PictureFile()
{
    cancelWriting();
}

// An error of the system calls made here comes first, as m_file knows nothing of them.
QFileDevice::FileError PictureFile::error() const
{
    return m_error != QFileDevice::NoError ? m_error : m_file.error();
}

QString PictureFile::errorString() const
{
    return m_error != QFileDevice::NoError ? m_errorText : m_file.errorString();
}

bool PictureFile::open()
{
    const QFileInfo target(m_target);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray name = QFile::encodeName(target.fileName());
    long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = 255;
    if (name.size() > longest) {
        setError(QFileDevice::OpenError, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
        return false;
    }
    // The target's name, cut at a character so that 7 more fit, then a dot and 6
    // random letters or digits; made anew if that name is taken.
    QByteArray stem = name.left(longest - 7);
    // With a limit of 255 the stem keeps 248 bytes, and 248 + 1 + 6 = 255. If the first byte cut
    // off has the form 10xxxxxx, the cut fell inside a character, so the stem shrinks until that
    // byte starts one.
    while (stem.size() < name.size() && !stem.isEmpty() && (uchar(name.at(stem.size())) & 0xC0) == 0x80)
        stem.chop(1); // not within a character of UTF-8
    struct stat existing {};
    const bool replacing = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int fd = -1;
    // O_EXCL makes a taken name fail with EEXIST, the only error worth another try.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        QByteArray temporary = folder + '/' + stem + '.';
        // The array's size counts its closing zero: 63 - 1 = 62, so the index runs from 0 to 61.
        for (int i = 0; i < 6; ++i)
            temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        // Unreadable to others until it has the rights of the file it replaces.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        // Set only for a file created here, so cancelWriting() cannot remove one that was there
        // before.
        if (fd >= 0)
            m_temporary = temporary;
        else if (errno != EEXIST)
            break;
    }
    if (fd < 0) {
        setError(QFileDevice::OpenError, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The mask drops the file type: 0100644 becomes 0644. Unlike the mode given to open(), this
    // one is not cut by the umask.
    if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        // Whoever may read the old file may read the new one, or it is not written.
        setError(QFileDevice::PermissionsError, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        // m_file does not have the descriptor yet, hence the close by hand; this call removes the
        // file.
        cancelWriting();
        return false;
    }
    // From here m_file closes the descriptor.
    return m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
}

bool PictureFile::commit()
{
    if (!m_file.isOpen() || error() != QFileDevice::NoError || !m_file.flush())
        return false;
    // flush() only hands the data to the system. It must reach the disk before the rename, or a
    // crash could leave the target's name on an incomplete file.
    if (::fsync(m_file.handle()) != 0) {
        setError(QFileDevice::WriteError, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_file.close();
    // Closing can fail too, so the error is looked at again before the old file is given up.
    if (error() != QFileDevice::NoError)
        return false;
    // Both names are in one folder, so the rename replaces the target in a single step.
    if (::rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0) {
        setError(QFileDevice::RenameError, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The name is no longer ours, and the destructor must not unlink it.
    m_temporary.clear();
    return true;
}

// May be called again or after commit(): with nothing open and no temporary name it does nothing.
void PictureFile::cancelWriting()
{
    if (m_file.isOpen())
        m_file.close();
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

void PictureFile::setError(QFileDevice::FileError error, const QString &text)
{
    // Nothing resets this, so after an error commit() keeps failing; another attempt needs a new
    // PictureFile.
    m_error = error;
    m_errorText = text;
}

} // namespace common
