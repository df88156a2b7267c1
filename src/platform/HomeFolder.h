// The user's home directory, under which proposals are written and saved
// images are listed.
#pragma once

#include <QString>

namespace zyv {

class HomeFolder
{
public:
    virtual ~HomeFolder() = default;
    virtual QString path() const = 0;
};

class QtHomeFolder : public HomeFolder
{
public:
    QString path() const override;
};

} // namespace zyv
