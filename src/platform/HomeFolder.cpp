#include "platform/HomeFolder.h"

#include <QDir>

namespace zyv {

QString QtHomeFolder::path() const
{
    return QDir::homePath();
}

} // namespace zyv
