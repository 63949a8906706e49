# The .deb for Debian and Ubuntu (scripts/package-linux.sh runs `cpack -G DEB` in the build folder): the install
# rules' files under /usr, on the system's Qt. dpkg-shlibdeps names the libraries the programs link as
# dependencies; debian/prepare-staging.cmake adds what Debian asks of every package (copyright, changelog,
# compressed manual page, stripped programs, plain permissions).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Kordavin Tools")
set(CPACK_PACKAGE_CONTACT "Kordavin Tools <velmora@kordavin.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kordavin Tools <velmora@kordavin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the PC save files of a football game")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora edits the option file (OPTION.bin), Master League saves and Become
a Legend saves of a football game on the PC, and reads its edit data. It
writes back only the bytes it owns, keeps a backup of every save it writes
and stamps the save's checksum so that the game accepts it.
.
velmora-cli shows, changes, compares and shares the same values from a
terminal, for scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # velmora_<version>_amd64.deb
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin (xcb) at run time, where dpkg-shlibdeps cannot see it: without it the editor
# cannot open a window. The Wayland one is for Wayland sessions, which can also show it through XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/prepare-staging.cmake)
# CPack hands its scripts only the CPACK_ variables.
set(CPACK_VELMORA_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR}/debian)
# cpack installs without building everything first (tests, benchmarks): package-linux builds the three programs the
# install rules name. (make install builds everything before it installs, as before.)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
