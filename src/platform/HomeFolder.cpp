/*
 * Gives the home and pictures folders as Qt reports them for the current user.
 */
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

} // namespace zyv
