#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace zyv {

bool QtUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace zyv
