# Running the program in a virtual X display (Xvfb) and using its window as a user does; shared
# by the tests and scripts that need a real window on a machine without a screen. Source it.

# require_tools NAME TOOL...: exits 1 with "NAME: TOOL is missing" unless every TOOL is there.
require_tools() {
    local name=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$name: $tool is missing" >&2; exit 1; }
    done
}

# start_virtual_display DIR: starts Xvfb on a display number it picks itself (so that runs side
# by side do not collide), sets VIRTUAL_DISPLAY_PID and exports DISPLAY and QT_QPA_PLATFORM=xcb.
# DIR is a private folder of the caller's; the caller stops Xvfb with stop_virtual_display.
# -noreset: by default the server resets whenever its last client leaves, and a client that
# connects during that reset is turned away. The window searches below connect and leave while
# the program is still starting, so without it the program's own connection can fail.
start_virtual_display() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1100x700x24 -nolisten tcp -noreset 3>"$dir/display" \
        >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    local _
    for _ in $(seq 100); do
        [[ -s $dir/display ]] && break
        kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
        sleep 0.1
    done
    [[ -s $dir/display ]] || return 1
    export DISPLAY=:$(cat "$dir/display") QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# stop_virtual_display: stops the Xvfb of start_virtual_display, if any, and waits until it has
# gone, so that its display number is free again. Never fails (it runs in exit traps under -e).
stop_virtual_display() {
    [[ -n ${VIRTUAL_DISPLAY_PID:-} ]] || return 0
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    VIRTUAL_DISPLAY_PID=""
}

# stop_process PID: ends process PID if it still runs and waits for it. Never fails.
stop_process() {
    [[ -n ${1:-} ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# program_window PID [TENTHS]: prints the id of the program's shown window once it appears,
# waiting up to TENTHS tenths of a second (default 300) while process PID runs.
program_window() {
    local pid=$1 tries=${2:-300} window="" _
    for _ in $(seq "$tries"); do
        window=$(xdotool search --onlyvisible --name "Wahl der Prüfungsfächer" 2>/dev/null |
            head -n1) || true
        [[ -n $window ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n $window ]] && echo "$window"
}

# click_in_window WINDOW X Y: a left click at a point of the window's client area.
click_in_window() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# click_closing_picture WINDOW: the closing picture lies at (873, 510), 93 by 73 pixels.
click_closing_picture() {
    click_in_window "$1" 910 540
}

# wait_for_end PID [TENTHS]: true once process PID has ended, waiting up to TENTHS tenths of a
# second (default 150).
wait_for_end() {
    local pid=$1 tries=${2:-150} _
    for _ in $(seq "$tries"); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$pid" 2>/dev/null
}
