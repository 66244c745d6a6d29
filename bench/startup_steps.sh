#!/usr/bin/env bash
# The first pixels of the program as built at several commits, seen from outside as scripts/bench
# sees them (bench/outside_startup.sh): the bare Qt window and each build take their turns in
# every round, pinned to one processor, in Xvfb inside a session bus of their own. For the figures
# before and after each step of the start-up work.
#   bench/startup_steps.sh [-r RUNS] COMMIT...     (RUNS rounds, default 30)
# Each commit is built (Release, the program only) in a worktree of its own under a temporary
# folder; the watcher and the bare window come from build-bench/ (scripts/bench builds them).
# Prints per commit: the mean of the fastest third and the median of its first pixels, each
# beside the bare window's, and its peak memory (VmHWM) above the bare window's.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_display.sh

runs=30
if [[ ${1:-} == -r ]]; then
    runs=$2
    shift 2
fi
(($# > 0)) || { sed -n 2,10p "$0" >&2; exit 2; }
tools=build-bench/bench
for tool in first_pixels bare_window; do
    [[ -x $tools/$tool ]] || { echo "startup_steps: $tools/$tool missing: run scripts/bench first" >&2; exit 2; }
done

work=$(mktemp -d)
chmod 700 "$work"
VIRTUAL_DISPLAY_PID=""
cleanup() {
    stop_virtual_display
    for tree in "$work"/tree-*; do
        [[ -d $tree ]] && git worktree remove --force "$tree" >/dev/null 2>&1
    done
    rm -rf "$work"
}
trap cleanup EXIT

programs=()
for commit in "$@"; do
    name=$(git rev-parse --short "$commit")
    tree=$work/tree-$name
    echo "Building $name ..." >&2
    git worktree add --detach "$tree" "$commit" >/dev/null 2>&1
    cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DABITURWAHL_TESTS=OFF \
        -DABITURWAHL_BENCH=OFF >/dev/null
    cmake --build "$tree/build" --target abiturwahl >/dev/null
    programs+=("$name=$tree/build/desktop/app/abiturwahl")
done

export XDG_RUNTIME_DIR=$work
start_virtual_display "$work"
echo "Start-up from outside: $runs rounds of the bare window and ${#programs[@]} builds ..." >&2
first=${programs[0]}
dbus-run-session -- bench/outside_startup.sh "$runs" 1 "$tools/first_pixels" "$tools/bare_window" \
    "${first#*=}" "${programs[@]:1}" 2>/dev/null | sed "s/^program /${first%%=*} /" >"$work/runs"

# figure MODE FIELD fastest|median
figure() {
    awk -v mode="$1" -v key="$2" '$1 == mode {for (i = 2; i < NF; i += 2) if ($i == key) print $(i + 1)}' \
        "$work/runs" | sort -g | awk -v how="$3" '{v[NR] = $1}
        END {if (how == "median") {printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; exit}
             n = int(NR / 3); for (i = 1; i <= n; i++) s += v[i]; printf "%.1f", s / n}'
}
bare_fast=$(figure bare pixels_ms fastest)
bare_median=$(figure bare pixels_ms median)
bare_hwm=$(figure bare hwm_kib median)
printf '| %-9s | %-28s | %-28s | %-14s |\n' commit "first pixels, fastest third" "first pixels, median" "memory above"
printf '|%s|%s|%s|%s|\n' ----------- ------------------------------ ------------------------------ ----------------
for program in "${programs[@]}"; do
    name=${program%%=*}
    fast=$(figure "$name" pixels_ms fastest)
    median=$(figure "$name" pixels_ms median)
    hwm=$(figure "$name" hwm_kib median)
    printf '| %-9s | %-28s | %-28s | %-14s |\n' "$name" \
        "$fast / $bare_fast ms = $(awk -v a="$fast" -v b="$bare_fast" 'BEGIN {printf "%.3f", a / b}')" \
        "$median / $bare_median ms = $(awk -v a="$median" -v b="$bare_median" 'BEGIN {printf "%.3f", a / b}')" \
        "$(awk -v a="$hwm" -v b="$bare_hwm" 'BEGIN {printf "%+.2f MiB", (a - b) / 1024}')"
done
echo "Bare Qt window: fastest third $bare_fast ms, median $bare_median ms; $runs rounds;" \
    "load average (1 min) $(cut -d' ' -f1 /proc/loadavg) at the end."
