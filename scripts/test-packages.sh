#!/usr/bin/env bash
# Tries the two Linux packages from make package-linux in a minimal Debian 13 (trixie) that has what a desktop has
# (the C library, OpenGL/EGL, fontconfig and a font, FreeType, X11 and xcb, libxkbcommon, D-Bus, GLib) plus Xvfb
# and Weston, and no Qt:
#   the tarball, unpacked into a folder whose name has blanks: every program, library and plugin finds every
#     library it needs; velmora-cli reads a sample save, and saves it through the checksum tool in CRC/; the editor
#     paints its first frame under Xvfb (X11) and under a headless Weston (Wayland, with no X display to fall back
#     to), with Qt's plugins from the folder; install-desktop-entry.sh writes an entry that starts it;
#   the .deb: apt installs it with the dependencies it names (and no recommended ones), then velmora-cli reads
#     and saves a sample save and the editor paints under Xvfb on the system's Qt.
# The Debian system is built with debootstrap (a few minutes and about 1 GB) into
# ${XDG_CACHE_HOME:-~/.cache}/velmora and kept there; it is built again when its package list changes. Each run
# works on an overlay of it, so what a run installs is gone with the run. Needs root (chroot and mounts).
# Usage: scripts/test-packages.sh BUILD_DIR (holding both packages and make-sample-saves)
set -euo pipefail
build=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
tarball=$build/Velmora-$version-linux-x86_64.tar.gz
deb=$build/velmora_${version}_amd64.deb
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
suite=trixie
cache=${XDG_CACHE_HOME:-$HOME/.cache}/velmora
base=$cache/$suite-root
fail() { echo "test-packages: FAILED: $*" >&2; exit 1; }
step() { echo "test-packages: $*"; }
# debootstrap, chroot and the mounts need root: through sudo otherwise, as install-deps.sh does.
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"
command -v desktop-file-validate > /dev/null || fail "desktop-file-validate is missing: ./scripts/install-deps.sh --package"
for file in "$tarball" "$deb" "$build/make-sample-saves"; do [ -f "$file" ] || fail "$file is missing"; done

# A desktop's libraries, as Debian 13 names its packages, and the two display servers. Mesa's drivers give
# OpenGL/EGL in software (libopengl0 is GLVND's libOpenGL.so.0, which Qt links); the X11 and xcb libraries are
# libxcb's own, not xcb-util's (the tarball carries those).
packages=(
    libgl1 libopengl0 libegl1 libgl1-mesa-dri fontconfig fonts-dejavu-core libfreetype6
    libx11-6 libx11-xcb1 libxext6 libxrender1 libxcb1 libxcb-glx0 libxcb-randr0 libxcb-render0 libxcb-shape0
    libxcb-shm0 libxcb-sync1 libxcb-xfixes0 libxcb-xinerama0 libxcb-xinput0 libxcb-xkb1 libxcb-present0
    libxcb-dri3-0 libxkbcommon0 libxkbcommon-x11-0 libdbus-1-3 libglib2.0-0t64
    libwayland-client0 libwayland-cursor0 libwayland-egl1
    xvfb xauth weston
)
wanted="$suite $mirror ${packages[*]}"

# The system, built from nothing when absent or when the list above changed. It is built beside the kept one and
# moved into place only when complete: an interrupted build leaves no half system that looks finished.
if [ "$(cat "$base/.velmora-packages" 2>/dev/null)" != "$wanted" ]; then
    step "building a minimal Debian $suite in $base (debootstrap; a few minutes)"
    mkdir -p "$cache"
    rm -rf --one-file-system "$base.new"
    debootstrap --variant=minbase --include="$(IFS=,; echo "${packages[*]}")" "$suite" "$base.new" "$mirror" \
        > "$cache/debootstrap.log" 2>&1 || { tail -n 30 "$cache/debootstrap.log" >&2; fail "debootstrap"; }
    # debootstrap leaves the packages it installed in apt's cache: the system does not need them.
    rm -f "$base.new"/var/cache/apt/archives/*.deb
    echo "$wanted" > "$base.new/.velmora-packages"
    rm -rf --one-file-system "$base"
    mv "$base.new" "$base"
fi
# The tarball's promise is to run where Qt is not installed: a Qt in this system would hide a missing library.
if compgen -G "$base/usr/lib/x86_64-linux-gnu/libQt6*" > /dev/null; then fail "the test system in $base has Qt"; fi

# Each run: an overlay of the kept system (what the run writes lands in a folder of its own), with /proc, /dev, a
# fresh /dev/shm and /tmp. The exit trap stops the display servers and takes every mount down again, on failure
# too, before the run's folder is removed (never while /dev is bound into it).
work=$(mktemp -d /var/tmp/velmora-test-packages.XXXXXX)
run=$work/root
mkdir -p "$work/upper" "$work/work" "$run"
# The display servers' and the editor's logs stay in the build folder, for a look after a failure.
logs=$build/test-packages-logs
rm -rf "$logs"
mkdir -p "$logs"
mounts=()
servers=()
cleanup() {
    local status=$? pid i
    for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${servers[@]}"; do wait "$pid" 2>/dev/null || true; done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" ||
            echo "test-packages: could not unmount ${mounts[i]}" >&2
    done
    if findmnt -rn -o TARGET | grep -qF "$work"; then
        echo "test-packages: mounts are left under $work; not removing it" >&2
        status=1
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mount_on() { mount "$@"; mounts+=("${*: -1}"); }
mount_on -t overlay overlay -o "lowerdir=$base,upperdir=$work/upper,workdir=$work/work" "$run"
mount_on -t proc proc "$run/proc"
mount_on --bind /dev "$run/dev"
mount_on -t tmpfs -o mode=1777 tmpfs "$run/dev/shm"
mount_on -t tmpfs -o mode=1777 tmpfs "$run/tmp"
cp /etc/resolv.conf "$run/etc/resolv.conf"

# A command in the test system with a clean environment (NAME=VALUE words first, as env takes them): nothing of
# this machine's (DISPLAY, WAYLAND_DISPLAY, QT_*) leaks in.
inroot() { chroot "$run" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/home/player LANG=C.UTF-8 "$@"; }
# A display server in the test system, in the background, its output to `log`; its process id (the server's own:
# the subshell becomes it) is kept for the exit trap.
start_server() {
    local log=$1
    shift
    (exec chroot "$run" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/player LANG=C.UTF-8 "$@" > "$log" 2>&1) &
    servers+=($!)
}

# The player's files: the saves, and settings naming them, so the editor opens them at start (with none stored it
# would ask for a folder first).
mkdir -p "$run/home/player/.config"
"$build/make-sample-saves" "$run/home/player/saves" > /dev/null
cp -r "$run/home/player/saves" "$run/home/player/saves-deb"
printf '[Opcje]\nVelmora=%s\nVelmoraML=%s\nVelmoraBL=%s\n' /home/player/saves /home/player/saves/ML01.bin \
    /home/player/saves/BL01.bin > "$run/home/player/.config/Kordavin.conf"

# velmora-cli on a save in `saves`, through `program` (the command line's velmora-cli) and the checksum tool
# `tool`: show reads the sample's values, set changes one, the tool verifies the stamp, and show reads the change.
check_cli() {
    local what=$1 program=$2 tool=$3 saves=$4 out
    out=$(inroot "$program" show "$saves/BL01.bin" 2>&1) || fail "$what: velmora-cli show: $out"
    grep -qx 'Name=Tarvo Lindqvest' <<< "$out" && grep -qx 'Atack=55' <<< "$out" ||
        fail "$what: velmora-cli show did not print the sample's values: $out"
    out=$(inroot "$program" set "$saves/BL01.bin" Atack=77 2>&1) || fail "$what: velmora-cli set: $out"
    grep -q 'Atack: 55 -> 77' <<< "$out" || fail "$what: velmora-cli set did not change Atack: $out"
    out=$(inroot "$tool" --verify "$saves/BL01.bin" 2>&1) || fail "$what: the saved BL01.bin does not verify: $out"
    out=$(inroot "$program" show "$saves/BL01.bin" 2>&1) || fail "$what: velmora-cli show after set: $out"
    grep -qx 'Atack=77' <<< "$out" || fail "$what: the saved BL01.bin does not hold Atack=77: $out"
}

# The editor's first paint through `program` with the environment words given: "first paint" on its output and
# status 0 (a message box at start, a missing plugin or library would hold or end it otherwise). The timeout only
# keeps a hung start from holding the run. Qt's plugin log goes to $logs/<what>.log.
check_paint() {
    local what=$1 program=$2 log=$logs/${1// /-}.log status=0 out
    shift 2
    out=$(inroot XDG_RUNTIME_DIR=/tmp/runtime QT_DEBUG_PLUGINS=1 "$@" timeout 120 "$program" \
        --quit-after-first-paint 2> "$log") || status=$?
    [ "$status" -eq 0 ] && [ "$out" = "first paint" ] ||
        fail "$what: the editor did not paint (status $status, output \"$out\"): $(grep -v '^qt.core' "$log" | tail -n 20)"
}

# Waits for a display server's socket; fails naming the server when it ends first or never makes it.
wait_for_socket() {
    local what=$1 socket=$2 pid=$3 log=$4 tries=0
    until [ -S "$socket" ]; do
        kill -0 "$pid" 2>/dev/null || fail "$what did not start: $(tail -n 20 "$log")"
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || fail "$what made no socket $socket: $(tail -n 20 "$log")"
        sleep 0.1
    done
}

mkdir -m 0700 "$run/tmp/runtime"
start_server "$logs/xvfb.log" Xvfb :7 -screen 0 1280x1024x24 -nolisten tcp
wait_for_socket Xvfb "$run/tmp/.X11-unix/X7" "${servers[-1]}" "$logs/xvfb.log"
start_server "$logs/weston.log" XDG_RUNTIME_DIR=/tmp/runtime weston --backend=headless --renderer=pixman \
    --shell=kiosk --no-config --socket=wayland-velmora --width=1280 --height=1024 --idle-time=0
wait_for_socket Weston "$run/tmp/runtime/wayland-velmora" "${servers[-1]}" "$logs/weston.log"

# ---- The tarball, unpacked as a player would, into a folder whose name has blanks.
folder="/home/player/Meine Programme"
app="$folder/Velmora-$version-linux-x86_64"
mkdir -p "$run$folder"
tar -C "$run$folder" -xzf "$tarball"
[ -x "$run$app/velmora" ] || fail "tarball: no Velmora-$version-linux-x86_64/velmora in $tarball"

step "tarball: every program, library and plugin finds its libraries"
missing=$(inroot bash -c '
    cd "$1"
    for file in velmora velmora-cli lib/* plugins/*/*; do
        out=$(ldd "$file" 2>&1) || { echo "$file: ldd failed: $out"; continue; }
        grep "not found" <<< "$out" | sed "s|^|$file: |"
        # A library of the folder that resolves elsewhere would be a copy the system happens to have.
        grep -E "libQt6|libicu" <<< "$out" | grep -vF "=> $1/" | sed "s|^|$file: not from the folder: |"
    done
    # The checksum tool is linked statically (a static PIE, which ldd calls "statically linked"): it loads nothing.
    ldd CRC/Checksum 2>&1 | grep -qE "statically linked|not a dynamic executable" || echo "CRC/Checksum: not statically linked"
' bash "$app")
[ -z "$missing" ] || fail "tarball: libraries not found in Debian $suite:
$missing"

step "tarball: velmora-cli reads and saves a sample save, through CRC/Checksum"
check_cli tarball "$app/velmora-cli" "$app/CRC/Checksum" /home/player/saves

step "tarball: the editor paints under Xvfb"
check_paint "tarball xcb" "$app/velmora" DISPLAY=:7 QT_QPA_PLATFORM=xcb
grep -qF "\"$app/plugins/platforms/libqxcb.so\" loaded library" "$logs/tarball-xcb.log" ||
    fail "tarball: the editor did not load the folder's xcb plugin: $(grep 'loaded library' "$logs/tarball-xcb.log")"

step "tarball: the editor paints under Weston (Wayland, no X display)"
# WAYLAND_DEBUG logs the protocol: the window must have been made (an xdg toplevel) and its pixels handed to the
# compositor (a buffer attached to a surface).
check_paint "tarball wayland" "$app/velmora" WAYLAND_DISPLAY=wayland-velmora QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1
grep -qF "\"$app/plugins/platforms/libqwayland-generic.so\" loaded library" "$logs/tarball-wayland.log" ||
    fail "tarball: the editor did not load the folder's Wayland plugin: $(grep 'loaded library' "$logs/tarball-wayland.log")"
grep -q 'xdg_toplevel[@#][0-9]*\.set_title' "$logs/tarball-wayland.log" &&
    grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer' "$logs/tarball-wayland.log" ||
    fail "tarball: the editor's window never reached the Wayland compositor"

step "tarball: install-desktop-entry.sh puts the editor in the menu"
out=$(inroot bash "$app/install-desktop-entry.sh" 2>&1) || fail "tarball: install-desktop-entry.sh: $out"
entry=$run/home/player/.local/share/applications/velmora.desktop
[ -f "$entry" ] || fail "tarball: install-desktop-entry.sh wrote no $entry"
grep -qxF "Exec=\"$app/velmora\"" "$entry" || fail "tarball: the desktop entry does not start $app/velmora: $(cat "$entry")"
grep -qx 'Icon=velmora' "$entry" || fail "tarball: the desktop entry names no velmora icon"
out=$(desktop-file-validate "$entry" 2>&1) || fail "tarball: the desktop entry is not valid: $out"
cmp -s "$run$app/velmora.svg" "$run/home/player/.local/share/icons/hicolor/scalable/apps/velmora.svg" ||
    fail "tarball: install-desktop-entry.sh did not install the icon"

# ---- The .deb, installed with apt from the mirror, with only the dependencies it names.
step "deb: apt installs $(basename "$deb") and its dependencies"
# What apt fetches for the .deb is kept beside the system between runs, so that a warm run downloads no package.
mkdir -p "$cache/apt-archives"
cp "$cache"/apt-archives/*.deb "$run/var/cache/apt/archives/" 2>/dev/null || true
cp "$deb" "$run/tmp/"
out=$(inroot apt-get update -q 2>&1) || fail "deb: apt-get update: $out"
out=$(inroot DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" 2>&1) ||
    fail "deb: apt cannot install it in Debian $suite: $(tail -n 20 <<< "$out")"
cp "$run"/var/cache/apt/archives/*.deb "$cache/apt-archives/" 2>/dev/null || true
out=$(inroot ldd /usr/libexec/velmora/velmora 2>&1) || fail "deb: ldd on the installed editor: $out"
grep -Eq '=> (/usr)?/lib/x86_64-linux-gnu/libQt6Widgets\.so\.6' <<< "$out" && ! grep -q 'not found' <<< "$out" ||
    fail "deb: the installed editor does not find the system's Qt: $out"

step "deb: velmora-cli reads and saves a sample save"
check_cli deb /usr/bin/velmora-cli /usr/libexec/velmora/CRC/Checksum /home/player/saves-deb

step "deb: the editor paints under Xvfb"
check_paint "deb xcb" /usr/bin/velmora DISPLAY=:7 QT_QPA_PLATFORM=xcb

step "both packages work in Debian $suite"
