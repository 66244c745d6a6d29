// Debian's Firefox ESR, headless, taking a screenshot of a page: playwright-core cannot drive
// it (it needs Playwright's own patched Firefox), but Firefox itself renders a page into a PNG
// with --screenshot. It runs in a fresh profile under a temporary home, with the preferences
// below keeping it off the network, and is stopped with all its processes at the time limit.
import { spawn } from 'node:child_process';
import { existsSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { makeTempEnv } from './temp-env.mjs';

export const FIREFOX = process.env.ABITURWAHL_FIREFOX || '/usr/bin/firefox-esr';

// Keep Firefox off the network on its own (updates, safe browsing, telemetry, captive portal and
// connectivity probes, prefetching, remote settings); firefox_bidi.mjs uses them too.
export const PREFERENCES = {
    'app.update.auto': false,
    'app.update.enabled': false,
    'browser.shell.checkDefaultBrowser': false,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.safebrowsing.malware.enabled': false,
    'browser.safebrowsing.phishing.enabled': false,
    'browser.safebrowsing.downloads.remote.enabled': false,
    'browser.region.network.url': '',
    'datareporting.policy.dataSubmissionEnabled': false,
    'datareporting.healthreport.uploadEnabled': false,
    'toolkit.telemetry.enabled': false,
    'extensions.update.enabled': false,
    'extensions.getAddons.cache.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'network.dns.disablePrefetch': true,
    'network.prefetch-next': false,
    'services.settings.server': 'data:,',
};

function writePreferences(profile) {
    const lines = Object.entries(PREFERENCES).map(
        ([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});`);
    writeFileSync(join(profile, 'user.js'), `${lines.join('\n')}\n`);
}

// Saves a screenshot of url, as Firefox shows it in a window of width x height CSS pixels, to
// the file png. Resolves with Firefox's output; rejects when Firefox fails, writes no file or
// runs longer than timeoutMs.
export async function firefoxScreenshot(url, png, { width = 1280, height = 800, timeoutMs = 60000 } = {}) {
    const temp = makeTempEnv('firefox');
    const profile = temp.dir('profile');
    writePreferences(profile);
    const args = ['--headless', '--no-remote', '--profile', profile,
        `--window-size=${width},${height}`, '--screenshot', png, url];
    rmSync(png, { force: true });
    try {
        const output = await run(FIREFOX, args, temp.env, timeoutMs);
        if (!existsSync(png)) throw new Error(`${FIREFOX} saved no screenshot:\n${output}`);
        return output;
    } finally {
        temp.remove();
    }
}

// Runs the command in a process group of its own and ends the whole group when it takes
// longer than timeoutMs, so that none of Firefox's content processes stays behind.
function run(command, args, env, timeoutMs) {
    return new Promise((resolve, reject) => {
        const child = spawn(command, args, { env, detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
        let output = '';
        child.stdout.on('data', (chunk) => (output += chunk));
        child.stderr.on('data', (chunk) => (output += chunk));
        const timer = setTimeout(() => {
            process.kill(-child.pid, 'SIGKILL');
            reject(new Error(`${command} still running after ${timeoutMs} ms:\n${output}`));
        }, timeoutMs);
        child.on('error', (error) => {
            clearTimeout(timer);
            reject(error);
        });
        child.on('exit', (code, signal) => {
            clearTimeout(timer);
            try {
                process.kill(-child.pid, 'SIGKILL'); // anything of the group left behind
            } catch {
                // the group is gone already
            }
            if (code === 0) {
                resolve(output);
            } else {
                reject(new Error(`${command} ended with ${code ?? signal}:\n${output}`));
            }
        });
    });
}
