#include "platform/StartWarmUp.h"

#include <QFontDatabase>
#include <QSslConfiguration>

#include <fontconfig/fontconfig.h>

namespace zyv {

FontconfigWarmUp::FontconfigWarmUp() : m_thread([] { FcInit(); }) {}

FontconfigWarmUp::~FontconfigWarmUp()
{
    wait();
}

void FontconfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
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
