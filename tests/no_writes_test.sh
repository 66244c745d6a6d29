#!/usr/bin/env bash
# The program stores nothing: started in a virtual X display with an empty home and empty XDG
# folders, under strace, and closed by a click on the closing picture, it must not open any file
# for writing, nor create, rename, link, remove or truncate one. Device files (/dev) and the
# process file system (/proc) do not count as files; the X server is reached through a socket.
# Calls that failed and so changed nothing are listed for information only. Neither may it start
# another program (such as dbus-launch for a session bus), and no process of its may outlive it.
#   no_writes_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual_display.sh"
source "$(dirname "$0")/leftover_processes.sh"
require_tools no_writes_test Xvfb xdotool strace

work=$(mktemp -d)
VIRTUAL_DISPLAY_PID="" traced=""
# Every process of the run carries the empty home in its environment, strace included.
mark="HOME=$work/home"
trap 'end_marked_processes "$mark" 0 2>/dev/null; stop_process "$traced"; stop_virtual_display
      rm -rf "$work"' EXIT
mkdir -p "$work"/{home,config,cache,data,runtime,trace}
chmod 700 "$work/runtime"

start_virtual_display "$work" || { echo "no_writes_test: Xvfb did not start" >&2; exit 1; }
display=$DISPLAY

# Every call that can create, change or remove a file by its name, and every open.
calls=open,openat,openat2,creat,truncate,mkdir,mkdirat,mknod,mknodat,rename,renameat,renameat2
calls+=,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,chmod,fchmodat,chown,lchown,fchownat
calls+=,utime,utimes,utimensat,futimesat,setxattr,lsetxattr,removexattr,lremovexattr
calls+=,execve,execveat

# A clean environment: the program sees only the display and the empty folders.
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    strace -f -ff -qq -o "$work/trace/pid" -e trace="$calls" "$program" &
traced=$!

window=$(program_window "$traced") || { echo "no_writes_test: the window did not appear" >&2; exit 1; }
sleep 0.5
program_pid=$(pgrep -P "$traced" | head -n1) || true
click_closing_picture "$window"
# strace ends when the last process it follows has ended: the program and all it started.
if ! wait_for_end "$traced"; then
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        echo "no_writes_test: the program is still running after the click on the closing picture" >&2
    else
        echo "no_writes_test: the program has ended, but processes it started live on:" >&2
    fi
    # Without strace the processes it followed run on, to be listed and ended.
    kill -KILL "$traced" 2>/dev/null || true
    wait "$traced" 2>/dev/null || true
    traced=""
    end_marked_processes "$mark" 0 || true
    exit 1
fi
status=0
wait "$traced" || status=$?
traced=""
[[ $status -eq 0 ]] || { echo "no_writes_test: the program exited with status $status" >&2; exit 1; }
if ! end_marked_processes "$mark" 20; then
    echo "no_writes_test: processes of the program outlived it (listed above)" >&2
    exit 1
fi

cd "$work/trace"
# The program's own start is the one program run allowed.
grep -h -E '^execve(at)?\(' pid.* | grep -v -F "execve(\"$program\"," >"$work/started" || true
if [[ -s $work/started ]]; then
    echo "no_writes_test: the program started other programs:" >&2
    sed 's/^/    /' "$work/started" >&2
    exit 1
fi

# One line per call, as "PID call(arguments) = result": opens for writing, and every other call
# that may change a file.
grep -H -E '^[a-z0-9]+\(' pid.* | grep -v -E '^[^:]+:(open|openat|openat2|execve|execveat)\(' \
    >"$work/other" || true
grep -H -E '^(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)' pid.* >"$work/opens" || true
cat "$work/opens" "$work/other" | sed 's/^pid\.\([0-9]*\):/\1 /' >"$work/calls"

# The first quoted path of each call; calls on /dev and /proc do not count.
awk '{ if (match($0, /"[^"]*"/)) path = substr($0, RSTART + 1, RLENGTH - 2); else path = "";
       if (path ~ /^\/(dev|proc)(\/|$)/) next;
       print }' "$work/calls" >"$work/counted"
grep -E '= -1 ' "$work/counted" >"$work/failed" || true
grep -v -E '= -1 ' "$work/counted" >"$work/written" || true

traced_calls=$(cat pid.* | grep -c -E '^[a-z0-9]+\(' || true)
echo "no_writes_test: $traced_calls file system calls traced in $(ls pid.* | wc -l) threads and processes"
if [[ -s $work/failed ]]; then
    echo "no_writes_test: attempts that failed and changed nothing:"
    sed 's/^/    /' "$work/failed"
fi
left=$(find "$work"/{home,config,cache,data,runtime} -mindepth 1 | sed "s|^$work/||")
if [[ -s $work/written || -n $left ]]; then
    echo "no_writes_test: the program wrote to the file system:" >&2
    sed 's/^/    /' "$work/written" >&2
    [[ -z $left ]] || printf '    left behind: %s\n' $left >&2
    exit 1
fi
echo "no_writes_test: no file opened for writing, created, renamed or removed"
