// Ending everything a harness started, its children's children included: a browser starts
// helper processes of its own (content and network processes, a session bus through
// dbus-launch), and some of them leave the process group of the program the harness started,
// or outlive their parent and are handed to init. Each harness therefore marks the environment
// of what it starts with a tag of its own, which every descendant inherits, and at the end kills
// its process groups and then every process still carrying the tag.
import { randomUUID } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';

const TAG_NAME = 'ABITURWAHL_HARNESS_RUN';

// Returns { name, value, env(base) }: env(base) is base with the tag added.
export function makeProcessTag() {
    const value = randomUUID();
    return { name: TAG_NAME, value, env: (base) => ({ ...base, [TAG_NAME]: value }) };
}

// What is still running when the test process ends, whichever way: its groups and tagged
// processes are killed and its temporary folders removed on exit, and on SIGINT, SIGTERM and
// SIGHUP, which otherwise end node without an exit event.
const running = new Map(); // tag value -> { tag, leaders(), cleanup() }

function killRunningNow() {
    for (const { tag, leaders, cleanup } of running.values()) {
        for (const pid of leaders()) killGroup(pid);
        for (const pid of taggedProcesses(tag)) {
            try {
                process.kill(pid, 'SIGKILL');
            } catch {
                // ended meanwhile
            }
        }
        try {
            cleanup();
        } catch {
            // a folder a killed process was still writing to: nothing more can be done now
        }
    }
    running.clear();
}

let handlersInstalled = false;

// Keeps the tag's processes (and the groups leaders() names) to be killed, and then cleanup()
// to be run, if the test process ends before the harness has closed them; returns the function
// that forgets them again.
export function killOnExit(tag, leaders, cleanup = () => {}) {
    if (!handlersInstalled) {
        handlersInstalled = true;
        process.on('exit', killRunningNow);
        for (const [signal, number] of [['SIGINT', 2], ['SIGTERM', 15], ['SIGHUP', 1]]) {
            process.on(signal, () => {
                killRunningNow();
                process.exit(128 + number);
            });
        }
    }
    running.set(tag.value, { tag, leaders, cleanup });
    return () => running.delete(tag.value);
}

// The ids of the processes whose environment carries the tag (the caller's own excepted).
export function taggedProcesses(tag) {
    const marker = `${tag.name}=${tag.value}`;
    const found = [];
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry) || Number(entry) === process.pid) continue;
        let environ;
        try {
            environ = readFileSync(`/proc/${entry}/environ`, 'latin1');
        } catch {
            continue; // gone already, or not ours to read
        }
        if (environ.split('\0').includes(marker)) found.push(Number(entry));
    }
    return found;
}

// Sends SIGKILL to a process group; true if it existed.
export function killGroup(pid) {
    if (!pid) return false;
    try {
        process.kill(-pid, 'SIGKILL');
        return true;
    } catch {
        return false;
    }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Kills the groups of the given leaders, then every tagged process, until none is left
// (a process may start another while it is being killed); waits at most timeoutMs. Resolves
// with the ids that were still there at the end, normally none.
export async function killAll(tag, leaders = [], timeoutMs = 5000) {
    for (const pid of leaders) killGroup(pid);
    const until = Date.now() + timeoutMs;
    for (;;) {
        const left = taggedProcesses(tag).filter((pid) => !isZombie(pid));
        if (left.length === 0) return [];
        if (Date.now() > until) return left;
        for (const pid of left) {
            try {
                process.kill(pid, 'SIGKILL');
            } catch {
                // ended meanwhile
            }
        }
        await sleep(50);
    }
}

// A killed child of ours stays a zombie until node reaps it; it runs no more.
function isZombie(pid) {
    try {
        const stat = readFileSync(`/proc/${pid}/stat`, 'latin1');
        return stat.slice(stat.lastIndexOf(')') + 2).startsWith('Z');
    } catch {
        return true;
    }
}
