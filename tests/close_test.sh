#!/usr/bin/env bash
# Starts the real program in a virtual X display and closes it the way a user does: by a click
# on the closing picture, or by the close request of the window's close box. Each way must end
# the program at once with exit status 0.
#   close_test.sh PROGRAM SEND_CLOSE_REQUEST (picture|closebox)
set -euo pipefail
program=$1 send_close=$2 how=$3
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "close_test: $tool is missing" >&2; exit 1; }
done

rundir=$(mktemp -d)
chmod 700 "$rundir"
# Xvfb picks a free display itself, so that tests running side by side do not collide.
Xvfb -displayfd 3 -screen 0 1100x700x24 -nolisten tcp 3>"$rundir/display" >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'kill "$xvfb" 2>/dev/null || true; [[ -z $app ]] || kill "$app" 2>/dev/null || true; rm -rf "$rundir"' EXIT
for _ in $(seq 100); do
    [[ -s $rundir/display ]] && break
    sleep 0.1
done
[[ -s $rundir/display ]] || { echo "close_test: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$rundir/display") XDG_RUNTIME_DIR=$rundir QT_QPA_PLATFORM=xcb

"$program" &
app=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "Wahl der Prüfungsfächer" 2>/dev/null | head -n1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "close_test: the window did not appear" >&2; exit 1; }
sleep 0.3

case $how in
    picture)
        # The closing picture lies at (873, 510) of the client area, 93 by 73 pixels.
        xdotool mousemove --window "$window" 910 540 click 1 ;;
    closebox)
        "$send_close" "$window" ;;
    *)
        echo "close_test: unknown way $how" >&2; exit 2 ;;
esac

for _ in $(seq 150); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
    echo "close_test: the program is still running after the $how close" >&2
    exit 1
fi
status=0
wait "$app" || status=$?
echo "close_test: $how close, exit status $status"
[[ $status -eq 0 ]]
