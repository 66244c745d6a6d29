// WebKitGTK, driven over plain W3C WebDriver: WebKitWebDriver (Debian's webkit2gtk-driver) on
// a free loopback port starts WebKitGTK's MiniBrowser in automation mode, in an Xvfb display of
// its own, all under a temporary home; node's fetch talks to the driver. The session has the
// same small interface as firefox_bidi.mjs's, so that one test body runs in both.
//
// What this engine does not let a test see, and what stands in for it:
// - An automation session keeps no data (MiniBrowser makes it ephemeral), and WebKit then
//   writes no console message anywhere; WebKitWebDriver has no log command and no BiDi. So
//   the page's own problems are recorded from inside it, by listeners put in right after each
//   load: uncaught errors, unhandled rejections, refusals by its Content-Security-Policy and
//   console.error and console.warn calls. Whatever went wrong while the page loaded is seen
//   only through its effects.
// - MiniBrowser's window does not get narrower than its toolbar (about 447 CSS pixels), and
//   the toolbar takes part of its height: setViewport sizes the window so that the page gets
//   the asked-for size where it can, and resolves with the size the page really has.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';

import { killAll, killOnExit, makeProcessTag } from './processes.mjs';
import { makeTempEnv } from './temp-env.mjs';

export const WEBKIT_DRIVER = process.env.ABITURWAHL_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
export const XVFB = process.env.ABITURWAHL_XVFB || '/usr/bin/Xvfb';

// MiniBrowser lies in the library folder of the machine's architecture
// (/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser on amd64).
function findMiniBrowser() {
    const inLib = (folder) => join('/usr/lib', folder, 'webkit2gtk-4.1', 'MiniBrowser');
    const found = readdirSync('/usr/lib').map(inLib).find((path) => existsSync(path));
    return found ?? inLib('x86_64-linux-gnu');
}
export const MINIBROWSER = process.env.ABITURWAHL_MINIBROWSER || findMiniBrowser();

// Fails with the package to install when a program is missing.
function requirePrograms() {
    const programs = [[XVFB, 'xvfb'], [WEBKIT_DRIVER, 'webkit2gtk-driver'], [MINIBROWSER, 'webkit2gtk-driver']];
    for (const [path, debianPackage] of programs) {
        if (!existsSync(path)) throw new Error(`${path} is missing: install the Debian package ${debianPackage}`);
    }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Keeps the last part of a process's output, for the message when it fails.
function collectOutput(child) {
    let output = '';
    const keep = (chunk) => {
        output = (output + chunk).slice(-4000);
    };
    child.stdout?.on('data', keep);
    child.stderr?.on('data', keep);
    return () => output;
}

// Starts Xvfb on a display number it picks itself (-displayfd), in a process group of its own;
// resolves with { child, display } once it takes connections. -noreset: see
// scripts/virtual_display.sh.
function startXvfb(env) {
    const child = spawn(XVFB, ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-noreset'],
        { env, detached: true, stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    const output = collectOutput(child);
    return new Promise((resolve, reject) => {
        let number = '';
        const timer = setTimeout(() => fail(new Error(`${XVFB} named no display within 10 s:\n${output()}`)), 10000);
        const fail = (error) => {
            clearTimeout(timer);
            reject(Object.assign(error, { child }));
        };
        child.on('error', fail);
        child.on('exit', (code, signal) => fail(new Error(`${XVFB} ended with ${code ?? signal}:\n${output()}`)));
        child.stdio[3].on('data', (chunk) => {
            number += chunk;
            if (number.includes('\n')) {
                clearTimeout(timer);
                resolve({ child, display: `:${number.trim()}` });
            }
        });
    });
}

// A loopback port that was free a moment ago.
function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Starts WebKitWebDriver on a free port, in a process group of its own; resolves with
// { child, base } once it answers /status. Another program may take the port between the
// look-up and the start: then it tries another one.
async function startDriver(env) {
    let lastError;
    for (let attempt = 0; attempt < 3; ++attempt) {
        const port = await freePort();
        const child = spawn(WEBKIT_DRIVER, [`--port=${port}`, '--host=local'],
            { env, detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
        const output = collectOutput(child);
        let ended = null;
        child.on('error', (error) => (ended = error));
        child.on('exit', (code, signal) => (ended = new Error(`${WEBKIT_DRIVER} ended with ${code ?? signal}:\n${output()}`)));
        const base = `http://127.0.0.1:${port}`;
        for (let tries = 0; tries < 100 && !ended; ++tries) {
            try {
                const answer = await fetch(`${base}/status`, { signal: AbortSignal.timeout(2000) });
                if ((await answer.json()).value?.ready) return { child, base };
            } catch {
                // not listening yet
            }
            await sleep(100);
        }
        lastError = ended ?? new Error(`${WEBKIT_DRIVER} not ready within 10 s:\n${output()}`);
        try {
            process.kill(-child.pid, 'SIGKILL');
        } catch {
            // ended already
        }
    }
    throw lastError;
}

// Sends a WebDriver command; resolves with the answer's value, rejects with the driver's error.
async function command(base, method, path, body, timeoutMs = 30000) {
    const answer = await fetch(`${base}${path}`, {
        method,
        headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body),
        signal: AbortSignal.timeout(timeoutMs),
    });
    const { value } = await answer.json();
    if (!answer.ok || (value && value.error)) {
        throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
    }
    return value;
}

// Runs in the page right after it loaded: records what went wrong in it from then on.
function recordProblems() {
    if (window.__abiturwahlProblems) return;
    const recorded = [];
    window.__abiturwahlProblems = recorded;
    addEventListener('error', (event) => recorded.push(`page error: ${event.message}`));
    addEventListener('unhandledrejection', (event) => recorded.push(`unhandled rejection: ${event.reason}`));
    document.addEventListener('securitypolicyviolation', (event) =>
        recorded.push(`refused by the page's policy: ${event.blockedURI} (${event.violatedDirective})`));
    for (const level of ['error', 'warn']) {
        const original = console[level];
        console[level] = function record(...args) {
            recorded.push(`console ${level}: ${args.join(' ')}`);
            return original.apply(this, args);
        };
    }
}

// Opens url in a new MiniBrowser with a viewport of width x height CSS pixels (default
// 1280x800; see setViewport for the narrowest). The caller must await close() in every case:
// it ends the session, the driver, the browser and Xvfb with all their processes and removes
// the temporary home.
export async function openInWebKit(url, { viewport = { width: 1280, height: 800 } } = {}) {
    requirePrograms();
    const temp = makeTempEnv('webkit');
    const tag = makeProcessTag();
    // No accessibility bridge and no session bus: a bus address that leads nowhere keeps GLib
    // from starting a bus of its own through dbus-launch, which would outlive the test.
    const env = tag.env({
        ...temp.env,
        NO_AT_BRIDGE: '1',
        DBUS_SESSION_BUS_ADDRESS: `unix:path=${temp.root}/no-session-bus`,
    });
    delete env.WAYLAND_DISPLAY;
    const session = new WebKitSession(temp, tag);
    try {
        const xvfb = await startXvfb(env).catch((error) => {
            session.leaders.push(error.child?.pid);
            throw error;
        });
        session.leaders.push(xvfb.child.pid);
        env.DISPLAY = xvfb.display;
        const driver = await startDriver(env);
        session.leaders.push(driver.child.pid);
        session.base = driver.base;
        const created = await command(driver.base, 'POST', '/session', {
            capabilities: {
                alwaysMatch: {
                    'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
                    timeouts: { script: 30000, pageLoad: 30000, implicit: 0 },
                },
            },
        });
        session.id = created.sessionId;
        session.capabilities = created.capabilities;
        await session.setViewport(viewport.width, viewport.height);
        await session.open(url);
    } catch (error) {
        await session.close().catch(() => {});
        throw error;
    }
    return session;
}

class WebKitSession {
    constructor(temp, tag) {
        this.engine = 'WebKitGTK';
        this.temp = temp;
        this.tag = tag;
        this.leaders = []; // the process groups started: Xvfb's, the driver's (with the browser)
        this.forget = killOnExit(tag, () => this.leaders.filter(Boolean), temp.remove);
        this.recorded = []; // problems recorded in pages left before
    }

    command(method, path, body) {
        return command(this.base, method, `/session/${this.id}${path}`, body);
    }

    // Loads url afresh, waits for its load event and starts recording its problems.
    async open(url) {
        await this.harvest();
        await this.command('POST', '/url', { url });
        await this.evaluate(recordProblems);
    }

    // Runs fn (a function, or a string with an expression) in the page with the arguments,
    // which must be JSON values; resolves with its result, awaited if it is a promise.
    async evaluate(fn, ...args) {
        const source = typeof fn === 'function' ? fn.toString() : `function () { return (${fn}); }`;
        const script = `const done = arguments[arguments.length - 1];
            const args = Array.prototype.slice.call(arguments, 0, -1);
            Promise.resolve().then(() => (${source}).apply(null, args)).then(
                (value) => done({ value: value === undefined ? null : value }),
                (error) => done({ error: String(error && error.stack || error) }));`;
        const result = await this.command('POST', '/execute/async', { script, args });
        if (result?.error !== undefined) throw new Error(`in the page: ${result.error}`);
        return result.value;
    }

    // Clicks the element with this id through WebDriver's element click: scrolled into view,
    // and refused if another element covers its middle.
    async click(id) {
        const found = await this.command('POST', '/element', { using: 'css selector', value: `#${id}` });
        const element = Object.values(found)[0];
        await this.command('POST', `/element/${element}/click`, {});
    }

    async screenshot(path) {
        writeFileSync(path, Buffer.from(await this.command('GET', '/screenshot'), 'base64'));
    }

    // Sizes the window so that the page gets width x height CSS pixels, as far as MiniBrowser
    // goes (not narrower than its toolbar); resolves with the size the page then has
    // ({ width, height }: innerWidth and innerHeight).
    async setViewport(width, height) {
        const size = () => this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
            resolve({ width: innerWidth, height: innerHeight, outerWidth, outerHeight }))));
        const now = await size();
        await this.command('POST', '/window/rect', {
            width: width + now.outerWidth - now.width,
            height: height + now.outerHeight - now.height,
        });
        const { width: innerWidth, height: innerHeight } = await size();
        return { width: innerWidth, height: innerHeight };
    }

    // Takes over what the current page recorded, before it is left.
    async harvest() {
        try {
            const found = await this.evaluate(() => {
                const recorded = window.__abiturwahlProblems ?? [];
                const taken = [...recorded];
                recorded.length = 0;
                return taken;
            });
            this.recorded.push(...(found ?? []));
        } catch {
            // no page yet
        }
    }

    // What went wrong in the pages so far, as far as they recorded it (see above).
    async problems() {
        await this.harvest();
        return [...this.recorded];
    }

    async close() {
        const ending = this.id ? command(this.base, 'DELETE', `/session/${this.id}`, undefined, 15000) : null;
        const closing = await Promise.resolve(ending).then(() => null, (error) => error);
        this.id = undefined;
        const left = await killAll(this.tag, this.leaders.filter(Boolean));
        this.forget();
        this.temp.remove();
        if (left.length > 0) throw new Error(`WebKit processes left running: ${left.join(' ')}`);
        if (closing) throw closing;
    }
}
