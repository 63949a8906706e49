#!/usr/bin/env bash
# Seeds each fuzzer's corpus that is still empty with the sample save of its kind, so that a short run starts
# from a whole, valid file rather than from nothing.
# Usage: seed-fuzz-corpus.sh FUZZ_BUILD_DIR
set -euo pipefail
build=$1
samples=$build/samples
[ -d "$samples" ] || "$build/make-sample-saves" "$samples" >/dev/null
seed() { # fuzzer, sample file
    local corpus=$build/corpus/$1
    mkdir -p "$corpus"
    if [ -z "$(ls -A "$corpus")" ]; then
        cp "$samples/$2" "$corpus/"
    fi
}
seed fuzz_option OPTION.bin
seed fuzz_ml ML01.bin
seed fuzz_bl BL01.bin
seed fuzz_stamp BL01.bin
seed fuzz_catalogue EDIT.bin
# The launchers' readers start from one file of each kind, invented as the launchers write them.
launchers=$build/corpus/fuzz_launchers
if [ ! -d "$launchers" ] || [ -z "$(ls -A "$launchers")" ]; then
    mkdir -p "$launchers"
    printf '{\n  "kickabout": {\n    "winePrefix": "/home/gracz/Games/Heroic/Prefixes/kickabout"\n  }\n}\n' \
        >"$launchers/heroic.json"
    printf 'game:\n  exe: drive_c/Kickabout/kickabout.exe\n  prefix: "/home/gracz/Games/kickabout"\nwine:\n  version: lutris\n' \
        >"$launchers/lutris.yml"
    printf 'Name: Kickabout Cup\nPath: kickabout\n' >"$launchers/bottle.yml"
    printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"/home/gracz/.local/share/Steam"\n\t}\n}\n' \
        >"$launchers/libraryfolders.vdf"
    printf '"AppState"\n{\n\t"appid"\t"4711"\n\t"name"\t"Kickabout League"\n}\n' >"$launchers/appmanifest.acf"
fi
