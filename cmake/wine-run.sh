#!/bin/sh
# ctest's way into Wine: runs one Windows test program under wine64 in a Wine prefix of its own
# (PREFIXES/<program>), then ends whatever that program left running there. Under load Wine now and then leaves a
# child process that never got to run its first instruction; it would hold the test's output open and keep ctest
# waiting for ever. With a prefix per program, ending the prefix's processes touches no other test.
# Usage: wine-run.sh WINE64 PREFIXES PROGRAM [ARGUMENTS...]
wine=$1
prefixes=$2
shift 2
WINEPREFIX="$prefixes/$(basename "$1" .exe)"
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
# Made before the test starts, so that its first child does not wait on the prefix's creation.
mkdir -p "$prefixes"
[ -d "$WINEPREFIX" ] || "$wine" wineboot --init >/dev/null 2>&1
"$wine" "$@"
status=$?
"${wine%64}server64" -k 2>/dev/null
exit $status
