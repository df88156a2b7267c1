/*
 * Turns POSIX file calls into ones that give 0 or the errno of their failure, and builds a durable
 * replacement of a whole file on them. writeDurably fills, syncs and closes a temporary file
 * beside the target, renames it over the target and then syncs the folder.
 */
#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zyv {

namespace {

// Called within the same expression as the system call, so errno is read before the temporary path
// strings are freed.
int outcome(int result)
{
    return result == 0 ? 0 : errno;
}

} // namespace

int PosixFiles::create(const QString &path, int &fd)
{
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                    0644);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

int PosixFiles::write(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that takes nothing would loop for ever; the disk is full.
        if (n == 0)
            return ENOSPC;
        // A write may take part of the bytes: of 10 with 6 taken, the next round starts at the
        // seventh with 4 left.
        at += n;
        left -= n;
    }
    return 0;
}

int PosixFiles::sync(int fd)
{
    return outcome(::fdatasync(fd));
}

int PosixFiles::close(int fd)
{
    // Not retried on EINTR: the descriptor is released either way on Linux.
    return outcome(::close(fd));
}

int PosixFiles::rename(const QString &from, const QString &to)
{
    return outcome(
        ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()));
}

int PosixFiles::syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The error is saved before the descriptor is closed, since close could overwrite errno.
    const int error = outcome(::fsync(fd));
    ::close(fd);
    return error;
}

int PosixFiles::remove(const QString &path)
{
    return outcome(::unlink(QFile::encodeName(path).constData()));
}

int PosixFiles::makeFolder(const QString &path)
{
    return outcome(::mkdir(QFile::encodeName(path).constData(), 0755));
}

int writeDurably(Files &files, const QString &path, const QByteArray &bytes)
{
    const QString temp = path + QStringLiteral(".tmp");
    int fd = -1;
    int error = files.create(temp, fd);
    if (error)
        return error;
    error = files.write(fd, bytes);
    if (!error)
        error = files.sync(fd);
    // Closed even after a failed write, or the descriptor would leak. Its own error counts only
    // when nothing failed earlier.
    const int closed = files.close(fd);
    if (!error)
        error = closed;
    if (!error)
        error = files.rename(temp, path);
    if (error) {
        // The file in place stays as it was.
        files.remove(temp);
        return error;
    }
    return files.syncFolder(QFileInfo(path).absolutePath());
}

} // namespace zyv
