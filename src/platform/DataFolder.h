// The application's own data folder, where the proposal in progress is kept
// between runs.
#pragma once

#include <QString>

namespace zyv {

class DataFolder
{
public:
    virtual ~DataFolder() = default;
    // An absolute folder path; it need not exist yet.
    virtual QString path() const = 0;
};

// The platform's application data location, or a given folder.
class QtDataFolder : public DataFolder
{
public:
    QtDataFolder() = default;
    explicit QtDataFolder(const QString &path) : m_path(path) {}
    QString path() const override;

private:
    QString m_path;
};

} // namespace zyv
