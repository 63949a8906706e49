#!/usr/bin/env bash
# Tries the Windows zip as a player would, under Wine in a prefix of its own: unpacked into a folder whose
# name has blanks and letters outside the code page, velmora-cli.exe edits a save in the prefix's Documents,
# CRC\Checksum.exe verifies its stamp, and velmora.exe starts with stored locations in the registry.
# Usage: scripts/test-package-windows.sh ZIP BUILD_DIR (the Windows build: its make-sample-saves.exe writes the
# saves, and its offscreen platform plugin lets the editor paint with no display)
set -euo pipefail
zip=$(realpath "$1")
build=$(realpath "$2")
wine=/usr/lib/wine/wine64
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all
# Wine turns the arguments into UTF-16 by the locale: a UTF-8 one keeps every letter.
export LC_ALL=C.UTF-8
trap '"$wine"server -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wine" wineboot --init >/dev/null 2>&1

program_dir="$WINEPREFIX/drive_c/Program Files/Velmora Łódź Ω"
mkdir -p "$program_dir"
unzip -q "$zip" -d "$program_dir.unzip"
mv "$program_dir.unzip"/*/* "$program_dir/"
rm -rf "$program_dir.unzip"
program='C:\Program Files\Velmora Łódź Ω'

user=$(ls "$WINEPREFIX/drive_c/users" | grep -v -x -e Public -e public | head -1)
# Wine links the user's Documents to the Linux home: the test keeps to a folder of the prefix instead.
documents="$WINEPREFIX/drive_c/users/$user/Documents"
[ -L "$documents" ] && rm "$documents"
mkdir -p "$documents"
saves="C:\\users\\$user\\Documents\\Zapisy gier Ω"
# make-sample-saves takes its argument in the code page, which has no Ω: it writes elsewhere first.
"$wine" "$build/make-sample-saves.exe" 'C:\samples' >/dev/null
mv "$WINEPREFIX/drive_c/samples" "$documents/Zapisy gier Ω"

fail() { echo "package test: $*" >&2; exit 1; }
out=$("$wine" "$program\\velmora-cli.exe" set "$saves\\BL01.bin" Attack=77 2>&1) || fail "velmora-cli set failed: $out"
grep -q "Atack: 55 -> 77" <<<"$out" || fail "velmora-cli set did not change Attack: $out"
"$wine" "$program\\CRC\\Checksum.exe" --verify "$saves\\BL01.bin" || fail "the saved BL01.bin does not verify"

key='HKCU\Software\VB and VBA Program Settings\Kordavin\Opcje'
"$wine" reg add "$key" /v Velmora /t REG_SZ /d "$saves" /f >/dev/null 2>&1
"$wine" reg add "$key" /v VelmoraML /t REG_SZ /d "$saves\\ML01.bin" /f >/dev/null 2>&1
"$wine" reg add "$key" /v VelmoraBL /t REG_SZ /d "$saves\\BL01.bin" /f >/dev/null 2>&1
# No display here: the editor paints offscreen, with the plugin the test adds and Linux's fonts.
cp "$build/platforms/qoffscreen.dll" "$program_dir/platforms/"
painted=$(WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu' \
    timeout 120 "$wine" "$program\\velmora.exe" --quit-after-first-paint 2>&1 | tr -d '\r') || true
grep -q "first paint" <<<"$painted" || fail "velmora.exe did not start and paint: $painted"
echo "package test: unpacked into $program, set and verified a save in Documents, the editor painted"
