#!/bin/sh
# ctest's way into Wine: runs one Windows test program under wine64 in a Wine prefix of its own
# (PREFIXES/<program>), then ends whatever that program left running there, and exits with the program's own
# status. Under load Wine now and then leaves a child process that never got to run its first instruction; it
# would hold the test's output open and keep ctest waiting for ever. With a prefix per program, ending the
# prefix's processes touches no other test.
#
# A crash must fail the run at once: the prefix has no debugger to start on a crash (Wine's default starts one,
# which then waits on standard input), and a test program whose output does not say that as many tests ran as
# it began (or that says nothing at all) has stopped early, whatever its status.
# Usage: wine-run.sh WINE64 PREFIXES PROGRAM [ARGUMENTS...]
wine=$1
prefixes=$2
shift 2
WINEPREFIX="$prefixes/$(basename "$1" .exe)"
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
# Made before the test starts, so that its first child does not wait on the prefix's creation.
mkdir -p "$prefixes"
if [ ! -e "$WINEPREFIX/.no-debugger" ]; then
    "$wine" wineboot --init >/dev/null 2>&1 </dev/null
    # Without this key Wine starts no debugger on an unhandled exception: the process ends with its code.
    "$wine" reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /f >/dev/null 2>&1 </dev/null
    touch "$WINEPREFIX/.no-debugger"
fi
output=$(mktemp)
"$wine" "$@" </dev/null >"$output" 2>&1
status=$?
cat "$output"
"${wine%64}server64" -k 2>/dev/null
began=$(sed -n 's/^\[==========\] Running \([0-9]*\) tests\{0,1\} from .*/\1/p' "$output" | head -n 1)
ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$output" | tail -n 1)
rm -f "$output"
if [ "$status" -eq 0 ] && { [ -z "$began" ] || [ "$ran" != "$began" ]; }; then
    echo "wine-run.sh: $(basename "$1") began ${began:-no} tests but ${ran:-none} ran to the end" >&2
    status=3
fi
exit $status
