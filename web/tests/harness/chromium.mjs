// Debian's Chromium, headless, driven through playwright-core: a page opened in a fresh
// profile under a temporary home, with every request, console error and page error recorded,
// its storage readable and an axe-core scan at hand.
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

import { makeTempEnv } from './temp-env.mjs';

const require = createRequire(import.meta.url);

export const CHROMIUM = process.env.ABITURWAHL_CHROMIUM || '/usr/bin/chromium';

// Chromium as root runs only without its sandbox; the rest keeps it from talking to the
// network on its own (updates, sync, QUIC probes, first-run pages) and from needing a GPU.
export const CHROMIUM_ARGS = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

export const fileUrl = (path) => pathToFileURL(path).href;

function restoreTmp(saved) {
    if (saved === undefined) {
        delete process.env.TMPDIR;
    } else {
        process.env.TMPDIR = saved;
    }
}

async function loadPlaywright() {
    try {
        return await import('playwright-core');
    } catch (error) {
        throw new Error(`playwright-core is missing: run "npm ci" in web/ (${error.message})`);
    }
}

// Opens url in a new headless Chromium. options: viewport ({ width, height }, default
// 1280x800), deviceScaleFactor (default 1), hasTouch and isMobile (a phone's or tablet's
// touch screen and mobile viewport; default false), javaScriptEnabled (default true). The caller must await close() in every case:
// it ends the browser and removes the temporary home and profile.
export async function openInChromium(url, options = {}) {
    const { chromium } = await loadPlaywright();
    const temp = makeTempEnv('chromium');
    const savedTmp = process.env.TMPDIR;
    process.env.TMPDIR = temp.env.TMPDIR; // playwright's own scratch files go there too
    let context;
    try {
        context = await chromium.launchPersistentContext(temp.dir('profile'), {
            executablePath: CHROMIUM,
            headless: true,
            chromiumSandbox: false,
            args: CHROMIUM_ARGS,
            env: temp.env,
            viewport: options.viewport ?? { width: 1280, height: 800 },
            deviceScaleFactor: options.deviceScaleFactor ?? 1,
            hasTouch: options.hasTouch ?? false,
            isMobile: options.isMobile ?? false,
            javaScriptEnabled: options.javaScriptEnabled ?? true,
            timeout: 30000,
        });
    } catch (error) {
        restoreTmp(savedTmp);
        temp.remove();
        throw error;
    }
    const session = new ChromiumSession(context, temp, savedTmp);
    await session.open(url);
    return session;
}

class ChromiumSession {
    constructor(context, temp, savedTmp) {
        this.context = context;
        this.temp = temp;
        this.savedTmp = savedTmp;
        this.requests = []; // every URL the page asked for, in order, refused ones included
        this.failures = []; // { url, error } of each request that got no answer
        this.problems = []; // console errors and warnings (CSP refusals among them), page errors
        context.on('request', (request) => this.requests.push(request.url()));
        context.on('requestfailed', (request) =>
            this.failures.push({ url: request.url(), error: request.failure()?.errorText }));
        context.on('serviceworker', (worker) => this.problems.push(`service worker: ${worker.url()}`));
    }

    async open(url) {
        this.page = this.context.pages()[0] ?? (await this.context.newPage());
        this.page.on('console', (message) => {
            if (message.type() === 'error' || message.type() === 'warning') {
                this.problems.push(`console ${message.type()}: ${message.text()}`);
            }
        });
        this.page.on('pageerror', (error) => this.problems.push(`page error: ${error.message}`));
        await this.page.goto(url, { waitUntil: 'load' });
    }

    // What the page's origin holds: cookies, localStorage and sessionStorage keys, IndexedDB
    // database names, Cache API cache names and service worker registrations. An API that the
    // browser does not offer to this origin (file:// has no service workers) reads as empty,
    // since nothing can be stored through it.
    async storage() {
        const cookies = (await this.context.cookies()).map((cookie) => cookie.name);
        const inPage = await this.page.evaluate(async () => {
            const attempt = async (read) => {
                try {
                    return await read();
                } catch {
                    return [];
                }
            };
            return {
                localStorage: await attempt(() => Object.keys(localStorage)),
                sessionStorage: await attempt(() => Object.keys(sessionStorage)),
                indexedDB: await attempt(async () => (await indexedDB.databases()).map((db) => db.name)),
                cacheStorage: await attempt(() => (self.caches ? caches.keys() : [])),
                serviceWorkers: await attempt(async () =>
                    navigator.serviceWorker
                        ? (await navigator.serviceWorker.getRegistrations()).map((r) => r.scope)
                        : []),
            };
        });
        return { cookies, ...inPage };
    }

    // Runs axe-core over the page (injected through the driver, so the page's CSP does not
    // apply to it) and returns its violations as { id, impact, help, targets }.
    async axe(runOptions = {}) {
        const { source } = require('axe-core');
        await this.page.evaluate(source);
        const violations = await this.page.evaluate(async (opts) => {
            const results = await window.axe.run(document, { ...opts, resultTypes: ['violations'] });
            return results.violations.map((v) => ({
                id: v.id,
                impact: v.impact,
                help: v.help,
                targets: v.nodes.map((node) => node.target.join(' ')),
            }));
        }, runOptions);
        return violations;
    }

    async close() {
        try {
            await this.context.close();
        } finally {
            restoreTmp(this.savedTmp);
            this.temp.remove();
        }
    }
}
