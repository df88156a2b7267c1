// Hands a URL to the system's handler (web browser, mail application).
#pragma once

#include <QUrl>

namespace zyv {

class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // False when no handler took the URL.
    virtual bool open(const QUrl &url) = 0;
};

class QtUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};

} // namespace zyv
