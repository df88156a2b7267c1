#include "platform/StartWarmUp.h"

#include <QFontDatabase>
#include <QSslConfiguration>

namespace zyv {

StartWarmUp::StartWarmUp(std::function<void()> afterFonts)
    : m_fonts([afterFonts = std::move(afterFonts)] {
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
