# SPDX-License-Identifier: MIT
# The Debian package, made by `cpack -G DEB` from the install rules: varnel_<version>_<arch>.deb.
# Its library dependencies are read from the program by dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VENDOR "The Varnel developers")
set(CPACK_PACKAGE_CONTACT "${VARNEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-blocks game in one window, with a Chinese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Pieces of four cells, of seven kinds, fall into a well ten cells wide and
twenty high. Shift and turn them to fill whole rows: full rows are removed and
scored; the pieces fall faster at the 21st removed row and then at every
further 20th. Beside the well the window shows the next piece, the level, the
pieces, the removed rows and the score.

The menus, tool tips and captions are in Chinese. The game is played with the
arrow keys, Enter and Esc, the menus and picture buttons.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# As Debian makes its packages: xz, packed again by dpkg-deb (cmake/PackageRepack.cmake), and the
# debug information apart in varnel-dbgsym, which cmake/PackageDebug.cmake makes; CPack's own would
# list build paths in its md5sums.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES OFF)
set(CPACK_VARNEL_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_VARNEL_READELF "${CMAKE_READELF}")
# Every file's time in the package, unless the builder gives one: the newest release's day.
set(CPACK_VARNEL_RELEASE_EPOCH "${VARNEL_RELEASE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by no library search: the Chinese captions and the counters' Times New Roman twin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-liberation")
# Qt's Wayland platform plugin, without which the game runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# Debian's policy puts games in /usr/games. The package has the game there also from a build
# configured for the default bin/.
set(CPACK_VARNEL_INSTALL_BINDIR "${VARNEL_INSTALL_BINDIR}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PackageGames.cmake"
    "${CMAKE_CURRENT_LIST_DIR}/PackageDebug.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PackageRepack.cmake"
    "${CMAKE_CURRENT_LIST_DIR}/PackageDebug.cmake")

include(CPack)
