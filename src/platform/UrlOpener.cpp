#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// How long the desktop's answer to which application handles mail is waited for.
constexpr int kMailHandlerQueryMs = 2000;

} // namespace

bool mailApplicationExists()
{
    const QString tool = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (tool.isEmpty())
        return true;
    QProcess query;
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(tool, {u"query"_s, u"default"_s, u"x-scheme-handler/mailto"_s});
    if (!query.waitForFinished(kMailHandlerQueryMs) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        query.waitForFinished(100);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool QtUrlOpener::open(const QUrl &url)
{
    // The desktop's opener takes a mailto: link whether or not an application
    // handles it, and says it did: without a mail application nothing opens.
    if (url.scheme() == u"mailto"_s && !mailApplicationExists())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace zyv
