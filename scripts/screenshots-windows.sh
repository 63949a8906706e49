#!/usr/bin/env bash
# Every window of the editor photographed twice, to be compared by eye: as the Windows program under Wine with
# Qt's real windows platform on Xvfb, and as the Linux program on the same kind of X server. Both start with the
# same invented save folder stored as their locations (the Windows one in the registry).
# Usage: scripts/screenshots-windows.sh WINDOWS_BUILD LINUX_BUILD OUT_DIR (OUT_DIR/windows, OUT_DIR/linux)
set -euo pipefail
windows_build=$(realpath "$1")
linux_build=$(realpath "$2")
mkdir -p "$3"
out=$(realpath "$3")
wine=/usr/lib/wine/wine64
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" "${wine%64}server64" -k 2>/dev/null || true; rm -rf "$work"' EXIT
rm -rf "$out/windows" "$out/linux"
mkdir -p "$out/windows" "$out/linux"
screen=(-a -s "-screen 0 1280x1024x24")

# Windows, in a Wine prefix of its own.
cat > "$work/windows.sh" <<'SCRIPT'
set -eu
export WINEDEBUG=-all LC_ALL=C.UTF-8
"$wine" wineboot --init >/dev/null 2>&1
"$wine" "$windows_build/make-sample-saves.exe" 'C:\Zapisy gier' >/dev/null
key='HKCU\Software\VB and VBA Program Settings\Kordavin\Opcje'
"$wine" reg add "$key" /v Velmora /t REG_SZ /d 'C:\Zapisy gier' /f >/dev/null 2>&1
"$wine" reg add "$key" /v VelmoraML /t REG_SZ /d 'C:\Zapisy gier\ML01.bin' /f >/dev/null 2>&1
"$wine" reg add "$key" /v VelmoraBL /t REG_SZ /d 'C:\Zapisy gier\BL01.bin' /f >/dev/null 2>&1
# Windows has Arial, the font the windows are laid out for; Wine has not, and draws no text at all in some boxes
# with its stand-in. Liberation Sans has Arial's metrics.
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
timeout 120 "$wine" "$windows_build/velmora-screenshots.exe" "$("$wine" winepath -w "$out/windows" 2>/dev/null)"
SCRIPT
WINEPREFIX="$work/prefix" wine=$wine windows_build=$windows_build out=$out \
    xvfb-run "${screen[@]}" bash "$work/windows.sh"

# Linux, with a home of its own.
mkdir -p "$work/home/.config"
"$linux_build/make-sample-saves" "$work/Zapisy gier" >/dev/null
printf '[Opcje]\nVelmora=%s\nVelmoraML=%s\nVelmoraBL=%s\n' "$work/Zapisy gier" "$work/Zapisy gier/ML01.bin" \
    "$work/Zapisy gier/BL01.bin" > "$work/home/.config/Kordavin.conf"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    timeout 120 xvfb-run "${screen[@]}" env QT_QPA_PLATFORM=xcb "$linux_build/velmora-screenshots" "$out/linux"

echo "screenshots: $out/windows and $out/linux"
