# For tests that start the program in a cleared environment: passing the sanitizer options on,
# and finding the processes the test started that outlive what they belong to, by a mark in
# their environment (such as HOME=<the test's own empty home>): forked and daemonised processes
# keep the environment, even when they leave the process group and get a new parent. Source it.

# sanitizer_environment: NAME=VALUE for each sanitizer option set here, one a line, for tests that
# start the program in a cleared environment (the sanitizer pass reads its suppressions there).
sanitizer_environment() {
    local name
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [[ -z ${!name:-} ]] || echo "$name=${!name}"
    done
}

# processes_marked ENTRY: the ids of the running processes whose environment holds ENTRY
# (NAME=VALUE), one a line; zombies and this shell do not count.
processes_marked() {
    local entry=$1 dir pid
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        [[ $pid != "$$" && $pid != "$BASHPID" ]] || continue
        grep -qs 'State:[[:space:]]*Z' "$dir/status" && continue
        tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF -- "$entry" && echo "$pid"
    done
    return 0
}

# describe_processes PID...: one line per process, "PID command line".
describe_processes() {
    local pid
    for pid in "$@"; do
        printf '    %s %s\n' "$pid" "$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")"
    done
}

# end_marked_processes ENTRY [TENTHS]: waits up to TENTHS tenths of a second (default 50) until
# no process marked with ENTRY runs. Those still running then are listed on stderr, killed and
# waited for; the return status is 1 in that case, else 0.
end_marked_processes() {
    local entry=$1 tries=${2:-50} left=() try
    for ((try = 0; ; ++try)); do
        mapfile -t left < <(processes_marked "$entry")
        ((${#left[@]})) || return 0
        ((try < tries)) || break
        sleep 0.1
    done
    describe_processes "${left[@]}" >&2
    kill -KILL "${left[@]}" 2>/dev/null || true
    for ((try = 0; try < 50; ++try)); do
        mapfile -t left < <(processes_marked "$entry")
        ((${#left[@]})) || break
        sleep 0.1
    done
    return 1
}
