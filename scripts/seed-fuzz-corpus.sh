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
