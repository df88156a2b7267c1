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

// False only where the desktop says that no application handles mailto: links
// (xdg-mime); where it cannot be asked, one is taken to be there.
bool mailApplicationExists();

// The desktop's opener (xdg-open), which takes a mailto: link even where no
// application handles it: there it says false without trying.
class QtUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};

} // namespace zyv
