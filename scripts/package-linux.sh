#!/usr/bin/env bash
# Writes the two Linux packages from a build folder (velmora, velmora-cli, CRC/Checksum built there):
#   Velmora-<version>-linux-x86_64.tar.gz  unpack anywhere and run: the programs with the Qt they were built with
#                                           (Debian 12's), its plugins and every library Qt needs beyond what a
#                                           desktop has, found beside the programs through an $ORIGIN run path;
#   velmora_<version>_amd64.deb            for Debian and Ubuntu, on the system's Qt (CPack, cmake/DebianPackage.cmake).
# Usage: scripts/package-linux.sh BUILD_DIR [OUT_DIR]   (OUT_DIR defaults to BUILD_DIR)
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "${2:-$1}")
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=Velmora-$version-linux-x86_64
qt_plugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dir=$stage/$name
fail() { echo "package-linux: $*" >&2; exit 1; }
for program in velmora velmora-cli CRC/Checksum; do
    [ -x "$build/$program" ] || fail "$build/$program is missing: build velmora, velmora-cli and Checksum first"
done
for tool in patchelf lintian hardening-check appstreamcli desktop-file-validate; do
    command -v "$tool" > /dev/null || fail "$tool is missing: ./scripts/install-deps.sh --package"
done
# What software centres list the program by (AppStream), named for its id.
metainfo=example.kordavin.velmora.metainfo.xml

# The programs as shipped (stripped, run paths set) in the folder given: built hardened (cmake/Hardening.cmake), as
# Debian builds its packages, which hardening-check reads back from them: PIE, the stack protector, _FORTIFY_SOURCE's
# checked functions, RELRO and BIND_NOW. Not asked: control-flow protection (CET), which a program gets only when
# the C library's start files carry its mark too, and Debian 12's do not (nor do Debian's own programs).
# The checksum tool is a static PIE: it names no library function, so hardening-check sees neither its stack
# protector nor its checked functions there, and takes a static PIE for a library. Its ELF header says PIE, and its
# own code, before linking (the stamp's library), shows the stack protector. (_FORTIFY_SOURCE has nothing to check
# there: its only copies are the C++ library's, of sizes known at run time.)
check_hardening() {
    local what=$1 programs=$2 out
    out=$(hardening-check --nocfprotection "$programs/velmora" "$programs/velmora-cli" 2>&1) ||
        fail "$what: a program lacks a hardening flag: $out"
    out=$(hardening-check --nocfprotection --nostackprotector --nofortify "$programs/CRC/Checksum" 2>&1) ||
        fail "$what: CRC/Checksum lacks RELRO or BIND_NOW: $out"
    out=$(readelf -lW "$programs/CRC/Checksum")
    if ! grep -q '^Elf file type is DYN' <<< "$out" || grep -q 'INTERP' <<< "$out"; then
        fail "$what: CRC/Checksum is not a static PIE: $out"
    fi
    out=$(hardening-check --nocfprotection --nofortify "$build/src/tool/libvelmora_stamp.a" 2>&1) ||
        fail "the checksum tool's code is built without the stack protector: $out"
    echo "$what: hardening-check: velmora, velmora-cli: PIE, stack protector, fortified functions, RELRO, BIND_NOW;" \
        "CRC/Checksum: static PIE, RELRO, BIND_NOW, stack protector"
}

# The desktop entry and the metainfo, as software centres and menus read them.
check_entry() {
    local what=$1 entry=$2 metainfo_file=$3 out
    out=$(desktop-file-validate "$entry" 2>&1) || fail "$what: desktop-file-validate: $out"
    [ -z "$out" ] || fail "$what: desktop-file-validate: $out"
    # --no-net: the check does not depend on the network (the screenshots' addresses are the project's site).
    out=$(appstreamcli validate --no-net "$metainfo_file" 2>&1) || fail "$what: appstreamcli validate: $out"
    echo "$what: desktop-file-validate passes $(basename "$entry"), appstreamcli validate --no-net $(basename "$metainfo_file")"
}

# The plugins the programs load, by Qt's folder for each kind:
#   platforms: X11 (xcb), Wayland (generic for shared-memory windows, egl for GL ones), and offscreen for
#     scripts and machines with no display;
#   xcbglintegrations, wayland-graphics-integration-client: how the X11 and Wayland platforms reach OpenGL;
#   wayland-shell-integration: xdg-shell, the window protocol every Wayland desktop speaks;
#   wayland-decoration-client: the title bar Qt draws where the compositor draws none (GNOME, Weston);
#   platforminputcontexts: compose (dead keys and Compose for the accented letters of names) and IBus.
# No image format plugins: the program draws its pictures in code, and PNG, which Qt's own dialogs use, is built
# into Qt Gui. No style plugins: Fusion, the style used on Linux, is built into Qt Widgets.
plugins=(
    platforms/libqxcb.so platforms/libqwayland-generic.so platforms/libqwayland-egl.so platforms/libqoffscreen.so
    xcbglintegrations/libqxcb-glx-integration.so xcbglintegrations/libqxcb-egl-integration.so
    wayland-graphics-integration-client/libqt-plugin-wayland-egl.so
    wayland-shell-integration/libxdg-shell.so
    wayland-decoration-client/libbradient.so
    platforminputcontexts/libcomposeplatforminputcontextplugin.so
    platforminputcontexts/libibusplatforminputcontextplugin.so
)

# What every Linux desktop has, so the package leaves it to the system: the C library, the C++ runtime (newer
# ones are backward compatible, and the graphics drivers the system loads into the program need the system's),
# OpenGL/EGL (GLVND's libGL, libOpenGL and libEGL, tied to the machine's drivers and GLVND's dispatcher),
# fontconfig and FreeType, the X11 and xcb libraries of libxcb itself, libxkbcommon, D-Bus, GLib, and Wayland's
# client libraries (which the system's EGL itself links: a bundled older one would be forced on it). libuuid
# comes with util-linux, which every system has. Everything else Qt needs is bundled, among it the xcb-util
# libraries and libSM/libICE (not installed everywhere).
is_system_library() {
    case $1 in
    ld-linux-x86-64.so.* | libc.so.* | libm.so.* | libdl.so.* | libpthread.so.* | librt.so.* | libresolv.so.*) ;;
    libstdc++.so.* | libgcc_s.so.*) ;;
    libGL.so.* | libGLX.so.* | libGLdispatch.so.* | libOpenGL.so.* | libEGL.so.*) ;;
    libfontconfig.so.* | libfreetype.so.*) ;;
    libX11.so.* | libX11-xcb.so.* | libXext.so.* | libXrender.so.* | libXau.so.* | libXdmcp.so.*) ;;
    libxcb.so.* | libxcb-randr.so.* | libxcb-render.so.* | libxcb-shape.so.* | libxcb-shm.so.* | libxcb-sync.so.*) ;;
    libxcb-xfixes.so.* | libxcb-xkb.so.* | libxcb-xinerama.so.* | libxcb-xinput.so.* | libxcb-glx.so.*) ;;
    libxkbcommon.so.* | libxkbcommon-x11.so.*) ;;
    libdbus-1.so.* | libglib-2.0.so.* | libgobject-2.0.so.* | libgio-2.0.so.* | libgthread-2.0.so.*) ;;
    libwayland-client.so.* | libwayland-cursor.so.* | libwayland-egl.so.*) ;;
    libuuid.so.*) ;;
    *) return 1 ;;
    esac
}

mkdir -p "$dir/lib" "$dir/CRC" "$dir/licences"
cp "$build/velmora" "$build/velmora-cli" "$dir/"
cp "$build/CRC/Checksum" "$dir/CRC/"
for plugin in "${plugins[@]}"; do
    mkdir -p "$dir/plugins/$(dirname "$plugin")"
    cp "$qt_plugins/$plugin" "$dir/plugins/$plugin"
done

# Walk the libraries each file names (its NEEDED entries), not ldd's flat list: a library only a system library
# needs (FreeType's brotli, say) is the system's business and stays out.
declare -A bundled=() system_needed=()
library_cache=$(ldconfig -p)
find_library() { awk -v so="$1" '$1 == so && /x86-64/ {print $NF; exit}' <<<"$library_cache"; }
queue=("$dir/velmora" "$dir/velmora-cli")
for plugin in "${plugins[@]}"; do queue+=("$dir/plugins/$plugin"); done
sources=("$build/velmora" "$build/velmora-cli")
for plugin in "${plugins[@]}"; do sources+=("$qt_plugins/$plugin"); done
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r soname; do
        if is_system_library "$soname"; then
            system_needed[$soname]=1
            continue
        fi
        [ -n "${bundled[$soname]:-}" ] && continue
        path=$(find_library "$soname")
        [ -n "$path" ] || fail "$soname (needed by $(basename "$file")) is not installed on this machine"
        bundled[$soname]=$(realpath "$path")
        cp -L "$path" "$dir/lib/$soname"
        queue+=("$dir/lib/$soname")
    done < <(objdump -p "$file" | awk '$1 == "NEEDED" {print $2}')
done

# The build keeps debugging information; players get the programs without it. Stripped before patchelf edits the
# run paths (strip after patchelf can undo its layout).
strip --strip-all "$dir/velmora" "$dir/velmora-cli" "$dir/CRC/Checksum"
find "$dir/lib" "$dir/plugins" -name '*.so*' -exec strip --strip-unneeded {} +
chmod 0644 "$dir"/lib/* && find "$dir/plugins" -type f -exec chmod 0644 {} +
# $ORIGIN is for the loader, written as is: the folder the program or library is in.
# shellcheck disable=SC2016
patchelf --set-rpath '$ORIGIN/lib' "$dir/velmora" "$dir/velmora-cli"
# shellcheck disable=SC2016
for library in "$dir"/lib/*; do patchelf --set-rpath '$ORIGIN' "$library"; done
# shellcheck disable=SC2016
find "$dir/plugins" -name '*.so' -exec patchelf --set-rpath '$ORIGIN/../../lib' {} \;

# Qt reads qt.conf beside the program: its plugins are here, not in the folder Debian's Qt was built for. (The
# program's translations and Qt's own are built into it: nothing to point at.)
cat > "$dir/qt.conf" <<'TEXT'
[Paths]
Prefix = .
Plugins = plugins
TEXT

# Before anything is written: every bundled library must load from the folder, not from this machine. One the
# system's own libraries also need (libbsd, which libXdmcp links) may come from either: a process holds one copy.
declare -A system_closure=()
for soname in "${!system_needed[@]}"; do
    path=$(find_library "$soname")
    [ -n "$path" ] || continue
    while read -r needed; do system_closure[$needed]=1; done < <(ldd "$path" | awk '$2 == "=>" {print $1}')
done
while IFS= read -r -d '' file; do
    while read -r soname path; do
        [ -z "$soname" ] && continue
        [ -n "${system_closure[$soname]:-}" ] && continue
        if [ -n "${bundled[$soname]:-}" ] && [ "${path#"$dir"/}" = "$path" ]; then
            fail "$(basename "$file") loads $soname from $path, not from the package"
        fi
    done < <(ldd "$file" 2>/dev/null | awk '$2 == "=>" {print $1, $3}')
done < <(find "$dir" -type f \( -name '*.so*' -o -perm -u+x \) ! -name Checksum -print0)

# The oldest system the package runs on: the newest symbol versions of the C library, the C++ runtime and the
# GCC runtime that any shipped file asks for. (The checksum tool is linked statically: it asks the system for
# nothing.)
newest() {
    find "$dir" -type f \( -name '*.so*' -o -perm -u+x \) ! -name Checksum ! -name '*.sh' -exec objdump -T {} + |
        grep -o "\b$1_[0-9][0-9.]*" | sort -V | tail -n 1
}
glibc=$(newest GLIBC)
glibcxx=$(newest GLIBCXX)
gcc_runtime=$(newest GCC)
[ -n "$glibc" ] && [ -n "$glibcxx" ] || fail "could not read the symbol versions the programs need"

# Licences: Qt's, and the copyright file of each Debian package a bundled library comes from, with the source
# package that builds it.
cp /usr/share/common-licenses/LGPL-3 "$dir/licences/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$dir/licences/Qt-GPL-3.txt"
cat > "$dir/licences/Velmora.txt" <<TEXT
Velmora version $version
Copyright (c) Kordavin Tools. Free to use; no warranty.
TEXT
declare -A package_of=()
# dpkg knows a file by the path its package put it at: /lib or /usr/lib, merged on Debian 12.
owner_of() {
    local path
    for path in "$1" "${1#/usr}" "/usr$1"; do
        dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1 | grep . && return 0
    done
    fail "no Debian package owns $1"
}
for soname in "${!bundled[@]}"; do
    package_of[$soname]=$(owner_of "${bundled[$soname]}")
done
for plugin in "${plugins[@]}"; do
    package=$(dpkg -S "$qt_plugins/$plugin" | head -n 1 | cut -d: -f1)
    package_of[plugins/$plugin]=$package
done
packages=$(printf '%s\n' "${package_of[@]}" | sort -u)
for package in $packages; do
    [ -f "/usr/share/doc/$package/copyright" ] || fail "/usr/share/doc/$package/copyright is missing"
    cp -L "/usr/share/doc/$package/copyright" "$dir/licences/$package.copyright.txt"
done
{
    echo "Library or plugin -> Debian 12 package (version) -> source package; apt-get source <source>=<version>"
    echo "on Debian 12, or https://snapshot.debian.org/package/<source>/<version>/, fetches its source."
    echo
    for file in "${!package_of[@]}"; do
        package=${package_of[$file]}
        echo "$file -> $(dpkg-query -W -f='${Package} (${Version}) -> ${source:Package} ${source:Version}' "$package")"
    done | sort
} > "$dir/licences/SOURCES.txt"

cp "$root/data/velmora.svg" "$dir/velmora.svg"
cp "$root/data/$metainfo" "$dir/$metainfo"
# The entry as shipped starts velmora from PATH; install-desktop-entry.sh writes one that names this folder.
sed 's|^Exec=@BINDIR@/|Exec=|' "$root/data/velmora.desktop.in" > "$dir/velmora.desktop"
grep -q '^Exec=velmora$' "$dir/velmora.desktop" || fail "data/velmora.desktop.in no longer has Exec=@BINDIR@/velmora"
cat > "$dir/install-desktop-entry.sh" <<'SCRIPT'
#!/usr/bin/env bash
# Puts Velmora in the desktop's application menu for this user: writes ~/.local/share/applications/velmora.desktop
# starting the velmora in this folder, and the icon to ~/.local/share/icons/hicolor/scalable/apps. Run it again
# after moving the folder.
# Usage: ./install-desktop-entry.sh [--remove]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
entry=$data/applications/velmora.desktop
icon=$data/icons/hicolor/scalable/apps/velmora.svg
if [ "${1:-}" = "--remove" ]; then
    rm -f "$entry" "$icon"
    echo "Removed $entry and $icon"
    exit 0
fi
# A desktop entry quotes its command with rules of its own; a folder whose name needs more than the double
# quotes and %% written here is refused rather than written wrong.
case $here in
*[\"\`\$\\]* | *$'\n'*)
    echo "The folder's name holds \" \` \$ or \\, which a desktop entry cannot name; move it and run this again." >&2
    exit 1
    ;;
esac
exec_line="Exec=\"${here//%/%%}/velmora\""
mkdir -p "$(dirname "$entry")" "$(dirname "$icon")"
cp "$here/velmora.svg" "$icon"
while IFS= read -r line; do
    case $line in
    Exec=*) echo "$exec_line" ;;
    *) echo "$line" ;;
    esac
done < "$here/velmora.desktop" > "$entry"
# Menus built from a cache see the entry at once; elsewhere the desktop picks it up by itself.
if command -v update-desktop-database > /dev/null; then update-desktop-database "$(dirname "$entry")" || true; fi
if command -v gtk-update-icon-cache > /dev/null; then gtk-update-icon-cache -q -t "$data/icons/hicolor" || true; fi
echo "Wrote $entry and $icon"
SCRIPT
chmod 0755 "$dir/install-desktop-entry.sh"

bundled_list=$(for soname in "${!bundled[@]}"; do echo "    lib/$soname"; done | sort)
system_list=$(printf '%s\n' "${!system_needed[@]}" | sort | tr '\n' ' ' | fold -s -w 100 | sed 's/^/    /')
cat > "$dir/README.txt" <<TEXT
Velmora $version for Linux (x86-64)
===================================

Velmora edits the PC save files of a football game: the option file (OPTION.bin), Master League
saves (ML*.bin) and Become a Legend saves (BL*.bin). Nothing needs installing: unpack this folder
anywhere and start ./velmora (the editor) or ./velmora-cli (the same from a terminal, for scripts:
./velmora-cli show BL01.bin, ./velmora-cli --help). Keep the CRC folder beside the programs: every
Save has its checksum tool stamp the save so the game accepts it.

./install-desktop-entry.sh puts Velmora in your desktop's application menu (it writes
~/.local/share/applications/velmora.desktop starting the velmora in this folder, and the icon);
run it again after moving the folder, or with --remove to take the entry out.

What the system must have
-------------------------
The folder carries Qt 6.4.2 and every library it needs except what every desktop has:
the C library, glibc ${glibc#GLIBC_} or newer ($glibc), the C++ runtime of GCC 12 or newer
(libstdc++ with $glibcxx, libgcc_s with ${gcc_runtime:-GCC_3.0}), OpenGL and EGL, fontconfig and FreeType,
the X11 and xcb libraries, libxkbcommon (and libxkbcommon-x11), D-Bus, GLib, and on Wayland the
Wayland client libraries. OpenGL includes GLVND's libOpenGL.so.0, which Qt links: on Debian and
Ubuntu it is the package libopengl0, not installed everywhere (sudo apt install libopengl0).
The libraries it takes from the system:
$system_list

It runs on X11 (the xcb platform) and Wayland (QT_QPA_PLATFORM=wayland, or by itself in a Wayland
session), or with no display at all with QT_QPA_PLATFORM=offscreen.

Licences
--------
Velmora: see licences/Velmora.txt.
Qt 6.4.2 (lib/libQt6*.so.6 and everything under plugins/) is used under the GNU Lesser General
Public License version 3 (licences/Qt-LGPL-3.txt, which builds on licences/Qt-GPL-3.txt). It is
Debian 12's own build: its source is Debian's qt6-base 6.4.2+dfsg package (apt-get source
qt6-base) and, for the Wayland plugins and libraries, qt6-wayland 6.4.2 (apt-get source
qt6-wayland). You may replace the Qt libraries and plugins with your own build of the same Qt
version: the programs load them from lib/ and plugins/.
The other bundled libraries, each under the licence in licences/<its Debian package>.copyright.txt;
licences/SOURCES.txt names the Debian package and source package of each:
$bundled_list
TEXT

check_hardening tarball "$dir"
check_entry tarball "$dir/velmora.desktop" "$dir/$metainfo"

mkdir -p "$out"
rm -f "$out/$name.tar.gz"
# Owned by nobody in particular, in a fixed order: unpacking as any user gives that user's files.
tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner -czf "$out/$name.tar.gz" "$name"
echo "$out/$name.tar.gz ($(du -h "$out/$name.tar.gz" | cut -f1); needs $glibc, $glibcxx; bundles ${#bundled[@]} libraries)"

# The .deb: the same programs on the system's Qt, through the install rules and CPack. dpkg-shlibdeps turns the
# libraries the programs link into dependencies.
rm -f "$out"/velmora_*_amd64.deb
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
rm -rf "$out/_CPack_Packages"
deb=$out/velmora_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack wrote no $deb"
# lintian's verdict, its notes (I:) shown too: an error or a warning fails the package (the one tag overridden is
# explained in the package's lintian overrides), and so does a note that a program lacks a hardening flag or the
# desktop entry or metainfo falls short.
lintian_out=$(lintian --allow-root --display-info --fail-on error,warning "$deb" 2>&1) ||
    { echo "$lintian_out" >&2; fail "lintian found errors or warnings in $deb"; }
[ -z "$lintian_out" ] || echo "$lintian_out"
if grep -E ' (hardening|desktop-entry|appstream)-' <<< "$lintian_out"; then fail "lintian: the notes above"; fi
# The .deb's own files, as dpkg installs them: its programs, entry and metainfo as the tarball's are checked, and
# appstreamcli's validate-tree reads the installed tree as a software centre's indexer does (the metainfo with the
# desktop entry it names and the icon).
unpacked=$stage/deb
dpkg-deb -x "$deb" "$unpacked"
check_hardening deb "$unpacked/usr/libexec/velmora"
check_entry deb "$unpacked/usr/share/applications/velmora.desktop" "$unpacked/usr/share/metainfo/$metainfo"
out=$(appstreamcli validate-tree --no-net "$unpacked" 2>&1) || fail "deb: appstreamcli validate-tree: $out"
echo "$deb ($(du -h "$deb" | cut -f1); depends on: $(dpkg-deb -f "$deb" Depends))"
