// The file calls that make a kept file durable, one call each, so that their
// order can be seen and a failure is known at the call that had it. Each gives
// 0 or the error number (errno) of its failure.
#pragma once

#include <QByteArray>
#include <QString>

namespace zyv {

class Files
{
public:
    virtual ~Files() = default;
    // Creates or empties a file for writing: sets fd and gives 0, or an error.
    virtual int create(const QString &path, int &fd) = 0;
    // Writes all of bytes, however many calls that takes.
    virtual int write(int fd, const QByteArray &bytes) = 0;
    // The file's data on disk (fdatasync).
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    // Puts from in the place of to, atomically, replacing what is there.
    virtual int rename(const QString &from, const QString &to) = 0;
    // The folder's entries on disk (fsync of the folder): a rename or a new
    // file in it survives a power cut only after this.
    virtual int syncFolder(const QString &folder) = 0;
    virtual int remove(const QString &path) = 0;
    // One new folder, its parent there already.
    virtual int makeFolder(const QString &path) = 0;
};

// The machine's own calls (POSIX).
class PosixFiles : public Files
{
public:
    int create(const QString &path, int &fd) override;
    int write(int fd, const QByteArray &bytes) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(const QString &from, const QString &to) override;
    int syncFolder(const QString &folder) override;
    int remove(const QString &path) override;
    int makeFolder(const QString &path) override;
};

// Writes bytes beside path (path + ".tmp"), syncs them, renames them into place
// and syncs the folder: 0 once they are on disk, or the error of the call that
// failed, the file in place left as it was.
int writeDurably(Files &files, const QString &path, const QByteArray &bytes);

} // namespace zyv
