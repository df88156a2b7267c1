// Real file-system faults for tests: a file-size limit, a small file system
// that fills up, a folder made read-only. Mounting needs root and a machine
// that allows it; the mounts say why they could not be made.
#pragma once

#include <QString>

#include <sys/resource.h>

namespace zyvtest {

// While it lives, no file of the process grows past bytes: a write past it
// fails with EFBIG (SIGXFSZ ignored). The limit and the signal's handling
// are put back when it goes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before = {};
    void (*m_handler)(int) = nullptr;
};

// A mount over a folder, taken off when it goes.
class Mount
{
public:
    // A tmpfs of the given size over folder.
    static Mount tmpfs(const QString &folder, qint64 bytes);
    // folder again over itself, read-only.
    static Mount readOnly(const QString &folder);
    Mount(Mount &&other) noexcept;
    ~Mount();
    Mount &operator=(Mount &&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    // Why the mount could not be made.
    QString error() const { return m_error; }

private:
    Mount() = default;
    QString m_folder;
    QString m_error;
};

// Fills the file system that holds folder with a file in it, until at most
// about free bytes are left; false when it could not.
bool fillUpTo(const QString &folder, qint64 free);

} // namespace zyvtest
