#!/usr/bin/env bash
# Start-up as a user sees it, measured from outside the processes: the bare Qt window and the
# program start alternately, each pinned to one processor, while first_pixels watches the display
# and tells when each one's window gets its first pixels. Run it inside the session bus the
# programs should find (dbus-run-session), with DISPLAY set to an X display that has DAMAGE.
#   outside_startup.sh RUNS CPU FIRST_PIXELS BARE PROGRAM [NAME=OTHER_PROGRAM ...]
# Further programs (other builds of the program, to compare them) take their turns after PROGRAM
# in every round, under their NAMEs.
# One round of runs comes first and is not counted (caches of the file system and fonts, and the
# services the session bus starts on first demand, would otherwise count for one side only).
# Prints one line per counted run:
#   <bare|program|NAME> pixels_ms <ms> mapped_ms <ms> hwm_kib <kiB>
# where the times run from just before the process is started to its window's first pixels and
# to its mapping, and hwm_kib is the process's peak resident memory (VmHWM) half a second after
# its first pixels. Each process is ended (SIGTERM) before the next starts.
set -euo pipefail
runs=$1 cpu=$2 watcher=$3
declare -A programs=([bare]=$4 [program]=$5)
modes=(bare program)
for other in "${@:6}"; do
    programs[${other%%=*}]=${other#*=}
    modes+=("${other%%=*}")
done

coproc WATCH { exec "$watcher"; }
trap 'kill "$WATCH_PID" 2>/dev/null || true' EXIT
read -r -t 10 -u "${WATCH[0]}" ready && [[ $ready == ready ]] ||
    { echo "outside_startup: first_pixels did not start" >&2; exit 1; }

# wait_for_pixels PID: sets mapped and pixels to the watcher's times for the window of PID.
wait_for_pixels() {
    local what time pid _
    mapped="" pixels=""
    while read -r -t 30 -u "${WATCH[0]}" what time pid _; do
        [[ $pid == "$1" ]] || continue
        [[ $what == mapped ]] && mapped=$time
        [[ $what == pixels ]] && pixels=$time && return 0
    done
    return 1
}

# one_run MODE: starts the program of MODE, prints its line, ends it.
one_run() {
    local start pid hwm
    start=$EPOCHREALTIME
    taskset -c "$cpu" "${programs[$1]}" &
    pid=$!
    if ! wait_for_pixels "$pid"; then
        echo "outside_startup: no pixels from $1 (pid $pid)" >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    sleep 0.5
    hwm=$(awk '$1 == "VmHWM:" {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v mode="$1" -v s="$start" -v m="$mapped" -v p="$pixels" -v h="$hwm" \
        'BEGIN {printf "%s pixels_ms %.2f mapped_ms %.2f hwm_kib %d\n", mode, (p - s) * 1e3, (m - s) * 1e3, h}'
}

for mode in "${modes[@]}"; do
    one_run "$mode" >/dev/null
done
for ((i = 0; i < runs; i++)); do
    for mode in "${modes[@]}"; do
        one_run "$mode"
    done
done
