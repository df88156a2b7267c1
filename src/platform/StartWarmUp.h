// What the first screens wait for and no screen draws: fontconfig's
// configuration and font list, Qt's font database over them, and the TLS
// library behind the update check. They are global to the process and behind
// their libraries' own locks, so they are made ready on threads of their own
// while the application object is made, the first frame goes out and the
// stage is built; a use on the user-interface thread before they are ready
// waits for them there. Text laid out ahead can follow on the fonts' thread:
// its font engines are the thread's own, the metrics the same.
#pragma once

#include <functional>
#include <future>
#include <thread>

namespace zyv {

// fontconfig's configuration and font list, loaded before the application object exists.
class FontconfigWarmUp
{
public:
    FontconfigWarmUp();
    ~FontconfigWarmUp();
    FontconfigWarmUp(const FontconfigWarmUp &) = delete;
    FontconfigWarmUp &operator=(const FontconfigWarmUp &) = delete;

    // Waits until it is loaded (a second start meanwhile would load it all
    // again); from any thread.
    void wait() const;

private:
    std::shared_future<void> m_done;
    std::thread m_thread;
};

// With the application object and its font, once fontconfig is loaded:
// afterFonts, then Qt's font database (if afterFonts has not made it), on the
// same thread; the TLS library on another. Ends before the application object does.
class StartWarmUp
{
public:
    StartWarmUp(FontconfigWarmUp &fontconfig, std::function<void()> afterFonts = {});
    // Waits for what is still running.
    ~StartWarmUp();
    void finish();
    StartWarmUp(const StartWarmUp &) = delete;
    StartWarmUp &operator=(const StartWarmUp &) = delete;

private:
    std::thread m_fonts;
    std::thread m_tls;
};

} // namespace zyv
