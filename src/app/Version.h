// Version of the application, defined once by the build.
#pragma once

namespace zyv {
inline constexpr const char *appVersion = ZYV_APP_VERSION;
}
