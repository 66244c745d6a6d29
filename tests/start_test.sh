#!/usr/bin/env bash
# The real program as a user starts it from a terminal: help, version and mistakes on the
# command line answer without a display; without a display, or with one that cannot be opened,
# it says so in one German line and exits with status 1 (no abort, no core dump); Qt's own
# options choose the display and the platform as ever.
#   start_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual_display.sh"
source "$(dirname "$0")/leftover_processes.sh"
require_tools start_test Xvfb xdotool

work=$(mktemp -d)
chmod 700 "$work"
mkdir -p "$work"/{home,runtime,display}
chmod 700 "$work/runtime"
VIRTUAL_DISPLAY_PID="" app=""
trap 'stop_process "$app"; stop_virtual_display; rm -rf "$work"' EXIT
mapfile -t sanitizers < <(sanitizer_environment)
failures=0
fail() {
    echo "start_test: $*" >&2
    failures=$((failures + 1))
}

# run ENV... -- ARGS...: the program in a clean environment without any display; its status in
# $status, its output in $work/out and $work/err.
run() {
    local envs=()
    while [[ $1 != -- ]]; do envs+=("$1"); shift; done
    shift
    status=0
    env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        "${sanitizers[@]}" "${envs[@]}" timeout 30 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

# Status | stdout: first line | stderr: whole | environment | arguments
no_display="abiturwahl: Kein Bildschirm gefunden: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."
cases=(
    "0|Aufruf: abiturwahl [Optionen]|||--help"
    "0|Aufruf: abiturwahl [Optionen]|||-h"
    "0|Abiturwahl 1.0.0|||--version"
    "2||abiturwahl: unbekannte Option „--fenster“ (Hilfe: abiturwahl --help)||--fenster"
    "2||abiturwahl: Das Programm nimmt keine Dateien und keine Argumente an: „wahl.txt“ (Hilfe: abiturwahl --help)||wahl.txt"
    "1||$no_display||"
    "1||$no_display|QT_QPA_PLATFORM=xcb|"
    "1||$no_display|DISPLAY=|"
    "1||abiturwahl: Kein Bildschirm für X11: DISPLAY ist nicht gesetzt.|WAYLAND_DISPLAY=wayland-9 QT_QPA_PLATFORM=xcb|"
    "1||abiturwahl: Der Bildschirm „:4093“ lässt sich nicht öffnen.|DISPLAY=:4093|"
    "1||abiturwahl: Der Bildschirm „:4094“ lässt sich nicht öffnen.||-display :4094"
    "1||abiturwahl: Der Bildschirm „:4095“ lässt sich nicht öffnen.|DISPLAY=:1|-display :4095 -style fusion"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r want_status want_out want_err envs args <<<"$entry"
    # shellcheck disable=SC2086  # environment and arguments are word lists
    run $envs -- $args
    what="'${envs:+$envs }abiturwahl $args'"
    [[ $status == "$want_status" ]] || fail "$what: exit status $status, not $want_status"
    [[ -z $want_out || $(head -n1 "$work/out") == "$want_out" ]] ||
        fail "$what: stdout begins \"$(head -n1 "$work/out")\", not \"$want_out\""
    [[ $(cat "$work/err") == "$want_err" ]] || fail "$what: stderr is \"$(cat "$work/err")\", not \"$want_err\""
    echo "start_test: $what: status $status"
done

# Qt's options still choose the display and the platform: -display with no DISPLAY set opens the
# window there, and it closes by its closing picture.
start_virtual_display "$work/display" || { echo "start_test: Xvfb did not start" >&2; exit 1; }
env -u DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    "$program" -display "$DISPLAY" -platform xcb -style fusion &
app=$!
if window=$(program_window "$app"); then
    click_closing_picture "$window"
    wait_for_end "$app" || fail "the program opened by -display did not end"
    status=0
    wait "$app" || status=$?
    app=""
    [[ $status == 0 ]] || fail "the program opened by -display ended with status $status"
    echo "start_test: -display $DISPLAY: window opened and closed"
else
    fail "no window on the display given by -display"
fi
# The offscreen platform needs no display at all; -qwindowgeometry is read there.
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" "${sanitizers[@]}" \
    "$program" -platform offscreen -qwindowgeometry 400x300 >"$work/out" 2>"$work/err" &
app=$!
sleep 1
if kill -0 "$app" 2>/dev/null; then
    echo "start_test: -platform offscreen: running without a display"
else
    fail "-platform offscreen ended at once: $(cat "$work/err")"
fi
stop_process "$app"
app=""

((failures == 0))
