#!/usr/bin/env bash
# Starts the real program in a virtual X display and closes it the way a user does: by a click
# on the closing picture, or by the close request of the window's close box. Each way must end
# the program at once with exit status 0.
#   close_test.sh PROGRAM SEND_CLOSE_REQUEST (picture|closebox)
set -euo pipefail
program=$1 send_close=$2 how=$3
source "$(dirname "$0")/../scripts/virtual_display.sh"
require_tools close_test Xvfb xdotool

rundir=$(mktemp -d)
chmod 700 "$rundir"
VIRTUAL_DISPLAY_PID="" app=""
trap 'stop_process "$app"; stop_virtual_display; rm -rf "$rundir"' EXIT
start_virtual_display "$rundir" || { echo "close_test: Xvfb did not start" >&2; exit 1; }
export XDG_RUNTIME_DIR=$rundir

"$program" &
app=$!
window=$(program_window "$app") || { echo "close_test: the window did not appear" >&2; exit 1; }
sleep 0.3

case $how in
    picture) click_closing_picture "$window" ;;
    closebox) "$send_close" "$window" ;;
    *) echo "close_test: unknown way $how" >&2; exit 2 ;;
esac

if ! wait_for_end "$app"; then
    echo "close_test: the program is still running after the $how close" >&2
    exit 1
fi
status=0
wait "$app" || status=$?
app=""
echo "close_test: $how close, exit status $status"
[[ $status -eq 0 ]]
