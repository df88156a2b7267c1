// The user's home directory, under which proposals are written and saved
// images are listed, and the desktop's pictures folder.
#pragma once

#include <QString>

namespace zyv {

class HomeFolder
{
public:
    virtual ~HomeFolder() = default;
    virtual QString path() const = 0;
    // The desktop's pictures folder (it need not exist).
    virtual QString picturesPath() const;
};

class QtHomeFolder : public HomeFolder
{
public:
    QString path() const override;
};

} // namespace zyv
