# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build directory (./dev package).
# Installed under /usr; the run-time dependencies are what dpkg-shlibdeps
# finds in the programs, so they follow the libraries they were built with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sumwright)
# The program's own version, letters included, so that the package and
# `sumwright --version` agree.
set(CPACK_PACKAGE_VERSION "${SUMWRIGHT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_VERSION "${SUMWRIGHT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Sumwright developers")
set(CPACK_PACKAGE_CONTACT "Sumwright developers <${SUMWRIGHT_SUPPORT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for expressions with units and numerals")
# Debian wants the lines of the long description at most 80 characters wide.
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator window that stays on top: type an expression\n"
    "and press Enter. Decimal, hexadecimal and Roman numerals, 27 functions,\n"
    "13 operators, the factorial, and quantities with units converted into the\n"
    "unit chosen for each category.\n"
    "Includes sumwright-cli, the same engine on the command line.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://sumwright.example/")
# lintian checks the control files' modes and the directories' modes.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The one thing dpkg-shlibdeps cannot see: Qt loads the display platform
# (xcb, wayland) as a plugin at run time, and without it no window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The hotkey's sounds come through libcanberra, opened at the first sound;
# without it the X bell rings. On KWin and sway, wl-clipboard's tools read
# and write the clipboard while a Wayland window has the focus.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra0, sound-theme-freedesktop, wl-clipboard")
include(CPack)
