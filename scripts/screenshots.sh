#!/usr/bin/env bash
# Every window of the editor photographed in each language it speaks, to be looked at for cut or crowded captions:
# the Linux program on Xvfb, from an invented save folder stored as its locations, in a home of its own.
# Usage: scripts/screenshots.sh LINUX_BUILD OUT_DIR [--dark] (OUT_DIR/en, OUT_DIR/pl, ...)
set -euo pipefail
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/.config"
"$build/make-sample-saves" "$work/Zapisy gier" >/dev/null
printf '[Opcje]\nVelmora=%s\nVelmoraML=%s\nVelmoraBL=%s\n' "$work/Zapisy gier" "$work/Zapisy gier/ML01.bin" \
    "$work/Zapisy gier/BL01.bin" > "$work/home/.config/Kordavin.conf"
# Launchers' prefixes for the found-folders window: a Steam game with its name, a Lutris game, and a folder the
# player added that holds no saves.
steam="$work/home/.local/share/Steam/steamapps"
"$build/make-sample-saves" "$steam/compatdata/4711/pfx/drive_c/users/steamuser/Documents/Kickabout/save" >/dev/null
printf '"AppState"\n{\n\t"appid"\t"4711"\n\t"name"\t"Kickabout League"\n}\n' > "$steam/appmanifest_4711.acf"
mkdir -p "$work/home/.config/lutris/games" "$work/lutris/drive_c/users/gracz/Moje dokumenty/Kickabout" "$work/Old copies"
cp "$work/Zapisy gier/OPTION.bin" "$work/lutris/drive_c/users/gracz/Moje dokumenty/Kickabout/"
printf 'game:\n  prefix: %s\n' "$work/lutris" > "$work/home/.config/lutris/games/kickabout-cup-1700000000.yml"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$build/velmora-cli" folders --add "$work/Old copies" >/dev/null
for language in $(cat "$build/languages"); do
    rm -rf "${out:?}/$language"
    mkdir -p "$out/$language"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
        env QT_QPA_PLATFORM=xcb "$build/velmora-screenshots" "$out/$language" --language "$language" "$@"
done
echo "screenshots: $out/{$(sed "s/ /,/g" "$build/languages")}"
