// Version of the application, defined once by the build.
#pragma once

namespace zyv {
inline constexpr const char *appVersion = ZYV_APP_VERSION;
inline constexpr const char16_t *appDisplayName = u"ソルネファン ご提案書作成ツール";
} // namespace zyv
