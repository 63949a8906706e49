#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present.
set -euo pipefail

packages=(
    cmake make g++ pkg-config
    qt6-base-dev libgl-dev        # Qt 6 Widgets (its CMake files want the GL headers)
    qt6-tools-dev qt6-l10n-tools  # lupdate and lrelease, and their CMake functions, for the translations
    qt6-translations-l10n         # Qt's own translations (standard buttons, pickers), built into the program
    libgtest-dev                  # unit and widget tests
    libbenchmark-dev              # make bench
    zlib1g-dev                    # CRC-32 in the checksum tool
    libxxhash-dev                 # a fast digest of each save, to tell whether another program changed it
    fonts-liberation              # metric-compatible stand-in for Arial
    fonts-dejavu-core             # the wider sans a desktop without it shows; the layout is checked in both
    clang-format                  # the formatting gate (make format-check)
    wine64                        # a real Wine server, which the tests start for a made-up prefix
)

# make fuzz also needs clang and its sanitizer and libFuzzer runtimes.
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang libclang-rt-14-dev)
fi

# make bench also times start-up on an X server.
if [ "${1:-}" = "--bench" ]; then
    packages+=(xvfb xauth)
fi

# make test-windows cross-builds for 64-bit Windows and runs the tests under Wine; the whole program's build
# also needs Debian's own Qt tools (moc and the rest, found through QT_HOST_PATH), the package zip and unzip, and
# Xvfb for the screenshots of the windows. MinGW-w64's objdump reads the programs' PE headers for the test that
# they run with ASLR and DEP.
if [ "${1:-}" = "--windows" ]; then
    packages+=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 libz-mingw-w64-dev googletest wine64 qt6-base-dev-tools
        fonts-dejavu-core zip unzip xvfb xauth)
fi

# make package-linux: patchelf points the tarball's programs at the libraries beside them, qt6-wayland brings the
# Wayland plugins it carries, dpkg-dev (dpkg-shlibdeps) and file let CPack work out the .deb's dependencies, and
# lintian checks the .deb, hardening-check (devscripts) the hardening of every program shipped, appstreamcli
# (appstream) the AppStream metainfo and desktop-file-validate the desktop entry. make test-packages builds a
# Debian system to try both packages in with debootstrap.
if [ "${1:-}" = "--package" ]; then
    packages+=(patchelf qt6-wayland dpkg-dev file lintian devscripts appstream debootstrap desktop-file-utils)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
