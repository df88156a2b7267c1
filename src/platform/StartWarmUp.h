// What the first screens wait for and no screen draws: the font database
// (fontconfig's configuration and the list of faces) and the TLS library
// behind the update check. Both are global to the process and guarded by Qt's
// own locks, so they are made ready on threads of their own while the first
// frame goes out and the stage is built; a use on the user-interface thread
// before they are ready waits for them there.
// Text laid out ahead can follow on the fonts' thread: the font engines are the
// thread's own, the metrics the same.
#pragma once

#include <functional>
#include <thread>

namespace zyv {

class StartWarmUp
{
public:
    // Needs the application object (the platform's font database) with its
    // font set. afterFonts runs on the fonts' thread once they are ready (text
    // laid out ahead, say).
    explicit StartWarmUp(std::function<void()> afterFonts = {});
    // Waits for what is still running.
    ~StartWarmUp();

    StartWarmUp(const StartWarmUp &) = delete;
    StartWarmUp &operator=(const StartWarmUp &) = delete;

private:
    std::thread m_fonts;
    std::thread m_tls;
};

} // namespace zyv
