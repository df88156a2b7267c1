#include "platform/StartWarmUp.h"

#include <QFontDatabase>
#include <QSslConfiguration>

#include <fontconfig/fontconfig.h>

namespace zyv {

FontconfigWarmUp::FontconfigWarmUp()
{
    std::promise<void> done;
    m_done = done.get_future().share();
    m_thread = std::thread([done = std::move(done)]() mutable {
        FcInit();
        done.set_value();
    });
}

FontconfigWarmUp::~FontconfigWarmUp()
{
    m_thread.join();
}

void FontconfigWarmUp::wait() const
{
    m_done.wait();
}

StartWarmUp::StartWarmUp(FontconfigWarmUp &fontconfig, std::function<void()> afterFonts)
    : m_fonts([&fontconfig, afterFonts = std::move(afterFonts)] {
          fontconfig.wait();
          QFontDatabase::families();
          if (afterFonts)
              afterFonts();
      }),
      m_tls([] { QSslConfiguration::defaultConfiguration(); })
{
}

StartWarmUp::~StartWarmUp()
{
    m_fonts.join();
    m_tls.join();
}

} // namespace zyv
