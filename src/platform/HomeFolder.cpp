#include "platform/HomeFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace zyv {

QString HomeFolder::picturesPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString QtHomeFolder::path() const
{
    return QDir::homePath();
}

QString QtHomeFolder::downloadPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace zyv
