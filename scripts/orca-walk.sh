#!/usr/bin/env bash
# Walks the editor with a real screen reader, as a blind player does with the keyboard alone, and prints what the
# screen reader said at each step: the start, the tabs, an edit, the menus, Show Changes, a Save, the save folder
# box. Orca runs on a private X desktop (Xvfb, AT-SPI, speech-dispatcher) that the screen-reader kit starts and ends;
# nothing is heard, every utterance is read from Orca's log. Not part of `make test`: it needs that desktop.
#
# Usage: scripts/orca-walk.sh [BUILD_DIR] [KIT_DIR]
#   BUILD_DIR  where velmora and make-sample-saves are (default: build)
#   KIT_DIR    the screen-reader kit: desk_up.sh, desk_down.sh (default: ../shared/screen-reader beside the checkout)
# Environment: RUN_DIR (default /tmp/velmora-walk), DISP (the X display number, default 150), PROGRAM (another
# editor binary to walk, to compare with an earlier build).
# Needs (Debian 12): xvfb openbox dbus-x11 at-spi2-core orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
# xdotool python3-pyatspi.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$here/build}")
kit=$(realpath "${2:-$here/../shared/screen-reader}")
run=$(realpath -m "${RUN_DIR:-/tmp/velmora-walk}")
program=$(realpath "${PROGRAM:-$build/velmora}")
[ -x "$program" ] || { echo "no editor at $program (build it first)"; exit 1; }
[ -x "$kit/desk_up.sh" ] || { echo "no screen-reader kit at $kit"; exit 1; }

"$kit/desk_up.sh" "$run/desk" >/dev/null || exit 1
trap '"$kit/desk_down.sh" "$run/desk"' EXIT
# shellcheck disable=SC1091
. "$run/desk/env"
log=$S/logs/orca-debug.out

# An invented save folder, stored as the editor's save folder with its two saves.
saves=$run/saves
rm -rf "$saves"
"$build/make-sample-saves" "$saves" >/dev/null
mkdir -p "$HOME/.config"
printf '[Opcje]\nVelmora=%s\nVelmoraML=%s\nVelmoraBL=%s\n' "$saves" "$saves/ML01.bin" "$saves/BL01.bin" \
    >"$HOME/.config/Kordavin.conf"

mark=0
begin() { mark=$(wc -l <"$log"); }
# What Orca said since begin(), without the echo of the keys pressed.
said() {
    tail -n +$((mark + 1)) "$log" | grep "SPEECH OUTPUT" | sed -e "s/.*SPEECH OUTPUT: //" -e "s/{'established'.*//" |
        grep -v "^''$" | grep -v -E "^'(tab|left control|left shift|left alt|escape|return|down|F10) ?'" |
        tr '\n' ' '
    echo
}
keys() {
    local key
    for key in "$@"; do
        case "$key" in
        type:*) xdotool type --delay 200 "${key#type:}" ;;
        *) xdotool key --delay 100 "$key" ;; # held as a person holds a key
        esac
        # Qt waits for the screen reader to see each key: on a busy machine a key sent sooner may come out of order.
        sleep 1
    done
}
step() { # step "what" WAIT key...
    local what=$1 wait=$2
    shift 2
    begin
    keys "$@"
    sleep "$wait"
    printf '== %s\n   %s\n' "$what" "$(said)"
}
# Moves the focus with Tab until Orca names `text` (at most `most` Tabs), unless Orca's where-am-I (keypad Enter)
# finds it there already; says what the last move brought.
focus_on() { # focus_on "what" text most
    local what=$1 text=$2 most=$3 i=0
    begin
    keys KP_Enter
    sleep 1
    if ! said | grep -q -- "$text"; then
        for ((i = 1; i <= most; i++)); do
            begin
            keys Tab
            sleep 0.6
            said | grep -q -- "$text" && break
        done
    fi
    printf '== %s (%d Tabs)\n   %s\n' "$what" "$i" "$(said)"
}
title() { printf '   window title: %s\n' "$(xdotool getactivewindow getwindowname 2>/dev/null)"; }

begin
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$run/editor.log" 2>&1 &
echo $! >"$S/pids/app.pid"
sleep 8
printf '== start\n   %s\n' "$(said)"
step "Show Changes with nothing changed (Ctrl+D)" 3 ctrl+d
step "Escape closes it" 2 Escape
focus_on "OPTION tab: Tab to GP Point" "GP Point" 12
step "Tab to the Match Level list" 1 Tab
step "Ctrl+PageDown in the Match Level list" 2 ctrl+Next
title
step "Ctrl+Tab" 2 ctrl+Tab
step "Ctrl+Shift+Tab" 2 ctrl+shift+Tab
step "Ctrl+PageUp" 2 ctrl+Prior
step "Ctrl+Tab twice: the Become a Legend tab" 2 ctrl+Tab ctrl+Tab
focus_on "Tab to Player ID" "Player ID" 12
step "Type 77 into Player ID" 2 ctrl+a type:77
step "Alt+M" 2 alt+m
step "Down, Down in the menu" 2 Down Down
step "Escape, Escape" 2 Escape Escape
step "F10" 2 F10
step "Down" 2 Down
step "Escape, Escape" 2 Escape Escape
title
focus_on "Tab to Attack" "Attack" 12
step "Show Changes (Ctrl+D)" 3 ctrl+d
step "Escape closes it" 2 Escape
step "Save (Ctrl+S)" 5 ctrl+s
step "Return on the confirmation, then the stamping runs" 8 Return
title
# Another program writes the open save while the focus stays where it is: the line across the tab is heard.
begin
"$build/velmora-cli" set "$saves/BL01.bin" Defence=33 >"$run/other-program.log" 2>&1
sleep 5
printf '== another program writes BL01.bin (the focus stays where it was)\n   %s\n' "$(said)"
focus_on "Tab to the save folder box" "Save folder" 40
step "Ctrl+Tab from the save folder box" 2 ctrl+Tab
step "Ctrl+Q" 2 ctrl+q
