#include "FileFaults.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace zyvtest {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_before);
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_before;
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
}

namespace {

QString systemError(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(strerror(errno));
}

} // namespace

Mount Mount::tmpfs(const QString &folder, qint64 bytes)
{
    Mount m;
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()))
        m.m_error = systemError("mount tmpfs");
    else
        m.m_folder = folder;
    return m;
}

Mount Mount::readOnly(const QString &folder)
{
    Mount m;
    const QByteArray path = QFile::encodeName(folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr)) {
        m.m_error = systemError("bind mount");
        return m;
    }
    m.m_folder = folder;
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr))
        m.m_error = systemError("remount read-only");
    return m;
}

Mount::Mount(Mount &&other) noexcept
    : m_folder(std::exchange(other.m_folder, {})), m_error(std::move(other.m_error))
{
}

Mount::~Mount()
{
    if (!m_folder.isEmpty())
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool fillUpTo(const QString &folder, qint64 free)
{
    struct statvfs fs = {};
    if (statvfs(QFile::encodeName(folder).constData(), &fs))
        return false;
    const qint64 available = qint64(fs.f_bavail) * qint64(fs.f_frsize);
    if (available <= free)
        return true;
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray block(int(available - free), 'x');
    filler.write(block);
    filler.close();
    return statvfs(QFile::encodeName(folder).constData(), &fs) == 0 &&
           qint64(fs.f_bavail) * qint64(fs.f_frsize) <= free + 4096;
}

} // namespace zyvtest
