#!/usr/bin/env bash
# Prints the folder of the Qt 6 built for MinGW-w64 that the Windows build uses, or says plainly that there is none.
# QT_MINGW names it; without it, qt6-mingw-6.4.2 is looked for beside this checkout, then beside the checkout it
# was cloned from (a fresh clone made for a test run sits elsewhere).
set -euo pipefail
cd "$(dirname "$0")/.."
name=qt6-mingw-6.4.2
marker=lib/cmake/Qt6/qt.toolchain.cmake

if [ -n "${QT_MINGW:-}" ]; then
    candidates=("$QT_MINGW")
else
    candidates=("$PWD/../shared/$name")
    origin=$(git config --get remote.origin.url 2>/dev/null || true)
    origin=${origin#file://}
    if [ -n "$origin" ] && [ -d "$origin" ]; then
        candidates+=("$(cd "$origin" && pwd)/../shared/$name")
    fi
fi

for folder in "${candidates[@]}"; do
    if [ -f "$folder/$marker" ]; then
        (cd "$folder" && pwd)
        exit 0
    fi
done

{
    echo "No Qt for MinGW-w64 found (looked for $marker in: ${candidates[*]})."
    echo "The Windows build needs Qt 6.4 or later built for MinGW-w64: set QT_MINGW to its folder."
} >&2
exit 1
