#include "platform/StartWarmUp.h"

#include <QFontDatabase>
#include <QSslConfiguration>

#include <fontconfig/fontconfig.h>

namespace zyv {

namespace {

// What FcInit() loads (the configuration FONTCONFIG_FILE or fonts.conf names,
// then the font list), made the process's own, without the scan of every
// configuration file that the system could enable, which FcInit() adds for
// listing their descriptions: a third of the whole, and nothing reads it here.
void loadFontconfig()
{
    if (FcConfig *config = FcConfigCreate()) {
        const bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) &&
                            FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
        // The current configuration holds its own reference.
        FcConfigDestroy(config);
        if (loaded)
            return;
    }
    // fontconfig's own way, with its fallback where the configuration cannot be read.
    FcInit();
}

} // namespace

FontconfigWarmUp::FontconfigWarmUp()
{
    std::promise<void> done;
    m_done = done.get_future().share();
    m_thread = std::thread([done = std::move(done)]() mutable {
        loadFontconfig();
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
          // What follows may need no more than fontconfig (heights kept from
          // an earlier start); Qt's font list is made after it, or on the way.
          if (afterFonts)
              afterFonts();
          QFontDatabase::families();
      }),
      m_tls([] { QSslConfiguration::defaultConfiguration(); })
{
}

StartWarmUp::~StartWarmUp()
{
    finish();
}

void StartWarmUp::finish()
{
    if (m_fonts.joinable())
        m_fonts.join();
    if (m_tls.joinable())
        m_tls.join();
}

} // namespace zyv
