// A throw-away home for a browser: HOME, the XDG folders and TMPDIR in one temporary folder,
// so that nothing a browser writes stays behind or reaches the user's own folders.
import { mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The system's temporary folder as this process found it: a harness may point TMPDIR into a
// browser's own folder while that browser runs, and a second browser's folder must not nest there.
const BASE = tmpdir();

// Makes the folders; returns { root, env, dir(name), remove() }. env is the environment for the
// browser process: the caller's own, with the folders in place of the user's.
export function makeTempEnv(prefix) {
    const root = mkdtempSync(join(BASE, `abiturwahl-${prefix}-`));
    const dir = (name) => {
        const path = join(root, name);
        mkdirSync(path, { recursive: true, mode: 0o700 });
        return path;
    };
    const env = {
        ...process.env,
        HOME: dir('home'),
        XDG_CONFIG_HOME: dir('config'),
        XDG_CACHE_HOME: dir('cache'),
        XDG_DATA_HOME: dir('data'),
        XDG_STATE_HOME: dir('state'),
        XDG_RUNTIME_DIR: dir('runtime'),
        TMPDIR: dir('tmp'),
    };
    const remove = () => rmSync(root, { recursive: true, force: true, maxRetries: 5 });
    return { root, env, dir, remove };
}
