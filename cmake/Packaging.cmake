# The Debian package (cpack -G DEB, or ./dev.sh package): what `cmake --install`
# puts under /usr, named with the project version.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zyv-proposal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZYVFan")
set(CPACK_PACKAGE_CONTACT "ZYVFan <support@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Air-circulation fan proposals at the customer's site")
# Lines of at most 80 characters, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION "A full-screen touch application that leads a sales engineer
from the floor plan and the layout of fans and air-conditioners to a
power-saving estimate, a simple quotation, a proposal saved as PNG pages and
one PDF, and a mail draft.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/zyvfan/")
# The libraries the executable links come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linker cannot see: the font the screens and pages are drawn in, the
# image readers and the SVG icon engine (the window icon), the X11 and Wayland
# platform plugins, the GStreamer plugins of the camera's back end (the back
# ends themselves ship in libqt6multimedia6, which the executable links), Qt's
# own translations for its dialogs, and libcups, loaded at the first print.
set(ZYV_RUNTIME_PACKAGES
    fonts-noto-cjk
    qt6-image-formats-plugins
    libqt6svg6
    qt6-qpa-plugins
    qt6-wayland
    qt6-translations-l10n
    gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good
    libcups2)
list(JOIN ZYV_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
