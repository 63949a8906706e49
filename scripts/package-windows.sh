#!/usr/bin/env bash
# Writes Velmora-<version>-windows-x64.zip from a Windows build folder: the two programs, the checksum tool,
# the Qt DLLs and plugins they load (only those), a README.txt for Windows players and the licence notices.
# Usage: scripts/package-windows.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=Velmora-$version-windows-x64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dir=$stage/$name
mkdir -p "$dir/CRC" "$dir/platforms" "$dir/styles" "$dir/licences"
cp "$build/velmora.exe" "$build/velmora-cli.exe" "$dir/"
cp "$build/CRC/Checksum.exe" "$dir/CRC/"
# The build keeps debugging information; players get the programs without it.
x86_64-w64-mingw32-strip --strip-unneeded "$dir/velmora.exe" "$dir/velmora-cli.exe" "$dir/CRC/Checksum.exe"
cp "$build/Qt6Core.dll" "$build/Qt6Gui.dll" "$build/Qt6Widgets.dll" "$dir/"
cp "$build/platforms/qwindows.dll" "$dir/platforms/"
cp "$build/styles/qwindowsvistastyle.dll" "$dir/styles/"
cp /usr/share/common-licenses/LGPL-3 "$dir/licences/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$dir/licences/Qt-GPL-3.txt"
# Windows players read these in Notepad: CR LF line ends.
crlf() { sed 's/$/\r/' "$@"; }
crlf > "$dir/licences/Velmora.txt" <<TEXT
Database Velmora version $version
Copyright (c) Kordavin Tools. Free to use; no warranty.
TEXT
crlf > "$dir/README.txt" <<TEXT
Velmora $version for Windows
=============================

Velmora edits the PC save files of a football game: the option file (OPTION.bin), Master League
saves (ML*.bin) and Become a Legend saves (BL*.bin). Nothing needs installing: unzip this folder
anywhere and start velmora.exe.

First start: Velmora lists the save folders it finds on this computer, best first; pick the game's
(it holds OPTION.bin), or press Browse... to choose it yourself. Menu > Browse Folder shows the list
again later. Then open your ML and BL saves on their tabs. Every Save keeps a copy of the save as it was in
%LOCALAPPDATA%\\Velmora\\backups (Menu > Restore Backup... puts one back), and has the checksum tool
in the CRC folder stamp the save so the game accepts it. Keep the CRC folder beside velmora.exe.

The stored locations live in the registry at
HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Kordavin\\Opcje, where earlier versions of
this program kept them.

velmora-cli.exe does the same from a command prompt, for scripts:
    velmora-cli show BL01.bin
    velmora-cli set BL01.bin Attack=90
    velmora-cli --help

Licences
--------
Velmora: see licences\\Velmora.txt.
Qt 6.4.2 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll, styles\\qwindowsvistastyle.dll)
is used under the GNU Lesser General Public License version 3 (licences\\Qt-LGPL-3.txt, which builds on
licences\\Qt-GPL-3.txt). Its source is Debian's qt6-base 6.4.2+dfsg package (apt-get source qt6-base),
built for Windows with Debian's MinGW-w64 compiler; you may replace the Qt DLLs with your own build of
the same Qt version.
TEXT
mkdir -p "$out"
rm -f "$out/$name.zip"
(cd "$stage" && zip -qr9 "$out/$name.zip" "$name")
echo "$out/$name.zip"
