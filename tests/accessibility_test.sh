#!/usr/bin/env bash
# Screen readers reach the window wherever a session bus exists: in a session bus of its own and
# a virtual X display, with the accessibility bridge switched on, the program must appear in the
# accessibility registry (AT-SPI) with its window as a "frame" named by the window's title, with
# the tree and the events a screen reader needs (atspi_window.py --tree-and-events: the kinds,
# names and states of the controls, the checked state and the spoken notification after Space).
# Then it is closed by its closing picture, and nothing of the session (bus, accessibility bus,
# registry) may outlive the test. The bus is found either by its address in the environment
# (dbus-run-session) or, with no address set, as the user bus socket $XDG_RUNTIME_DIR/bus.
#   accessibility_test.sh PROGRAM (address|user-bus)
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/virtual_display.sh"
source "$here/leftover_processes.sh"
title="Überprüfung der Wahl der Prüfungsfächer    (OstVO LSA, letzte Änderung 11.11.2016)"

# Inside the session: the window, its entry in the registry, the close.
if [[ $2 == --in-session ]]; then
    work=$3
    VIRTUAL_DISPLAY_PID="" app=""
    trap 'stop_process "$app"; stop_virtual_display' EXIT
    start_virtual_display "$work" || { echo "accessibility_test: Xvfb did not start" >&2; exit 1; }
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
    app=$!
    window=$(program_window "$app") || { echo "accessibility_test: no window" >&2; exit 1; }
    seen=$(/usr/bin/python3 "$here/atspi_window.py" abiturwahl 20) || exit 1
    echo "accessibility_test: the registry lists: $seen"
    /usr/bin/python3 "$here/atspi_window.py" --tree-and-events abiturwahl "$window" || exit 1
    click_closing_picture "$window"
    wait_for_end "$app" || { echo "accessibility_test: the program did not end" >&2; exit 1; }
    status=0
    wait "$app" || status=$?
    app=""
    [[ $status == 0 ]] || { echo "accessibility_test: the program ended with status $status" >&2; exit 1; }
    [[ $seen == "frame|$title" ]] || {
        echo "accessibility_test: expected \"frame|$title\"" >&2
        exit 1
    }
    exit 0
fi

require_tools accessibility_test Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' || { echo "accessibility_test: pyatspi is missing" >&2; exit 1; }

work=$(mktemp -d)
mark="HOME=$work/home"
trap 'end_marked_processes "$mark" 0 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work"/{home,config,cache,data,runtime}
chmod 700 "$work/runtime"

# The bus and the services it starts see only the empty folders.
status=0
mapfile -t sanitizers < <(sanitizer_environment)
session=(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/config"
    XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
    "${sanitizers[@]}")
inside=("$0" "$program" --in-session "$work")
case $2 in
    address) "${session[@]}" dbus-run-session -- "${inside[@]}" || status=$? ;;
    user-bus)
        "${session[@]}" dbus-daemon --session --nofork --address="unix:path=$work/runtime/bus" &
        bus=$!
        for _ in $(seq 100); do [[ -S $work/runtime/bus ]] && break; sleep 0.1; done
        "${session[@]}" "${inside[@]}" || status=$?
        stop_process "$bus"
        ;;
    *) echo "accessibility_test: unknown way $2" >&2; exit 2 ;;
esac
# The accessibility bus and its registry end once the session bus has gone.
if ! end_marked_processes "$mark" 50; then
    echo "accessibility_test: processes of the session outlived it (listed above)" >&2
    exit 1
fi
exit "$status"
