/*
 * Gives the folder set at construction, else the platform's writable application data location.
 */
#include "platform/DataFolder.h"

#include <QStandardPaths>

namespace zyv {

QString QtDataFolder::path() const
{
    if (!m_path.isEmpty())
        return m_path;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace zyv
