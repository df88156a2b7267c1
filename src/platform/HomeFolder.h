// The user's home directory, under which proposals are written and saved
// images are listed, and the desktop's own download and pictures folders.
#pragma once

#include <QString>

namespace zyv {

class HomeFolder
{
public:
    virtual ~HomeFolder() = default;
    virtual QString path() const = 0;
    // Where the desktop saves downloads (~/Downloads, ~/ダウンロード); empty
    // where it names none.
    virtual QString downloadPath() const { return {}; }
    // The desktop's pictures folder (it need not exist).
    virtual QString picturesPath() const;
};

class QtHomeFolder : public HomeFolder
{
public:
    QString path() const override;
    QString downloadPath() const override;
};

} // namespace zyv
