// Debian's Firefox ESR, headless, driven over WebDriver BiDi through puppeteer-core (which
// speaks BiDi to Debian's Firefox, unlike playwright-core): a page opened in a fresh profile
// under a temporary home, with the preferences of firefox.mjs keeping Firefox off the network,
// every console error and warning and every page error recorded. The session has the same
// small interface as webkit.mjs's, so that one test body runs in both.
import { writeFileSync } from 'node:fs';

import { FIREFOX, PREFERENCES } from './firefox.mjs';
import { killAll, killOnExit, makeProcessTag } from './processes.mjs';
import { makeTempEnv } from './temp-env.mjs';

async function loadPuppeteer() {
    try {
        return (await import('puppeteer-core')).default;
    } catch (error) {
        throw new Error(`puppeteer-core is missing: run "npm ci" in web/ (${error.message})`);
    }
}

// Rejects after ms unless promise settles first.
function within(ms, promise, what) {
    let timer;
    const late = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`${what} took longer than ${ms} ms`)), ms);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Opens url in a new headless Firefox with a viewport of width x height CSS pixels (default
// 1280x800). The caller must await close() in every case: it ends Firefox with all its
// processes and removes the temporary home and profile.
export async function openInFirefox(url, { viewport = { width: 1280, height: 800 } } = {}) {
    const puppeteer = await loadPuppeteer();
    const temp = makeTempEnv('firefox-bidi');
    const tag = makeProcessTag();
    let browser;
    const forget = killOnExit(tag, () => [browser?.process()?.pid], temp.remove);
    try {
        browser = await puppeteer.launch({
            browser: 'firefox',
            protocol: 'webDriverBiDi',
            executablePath: FIREFOX,
            headless: true,
            userDataDir: temp.dir('profile'),
            extraPrefsFirefox: PREFERENCES,
            env: tag.env(temp.env),
            defaultViewport: viewport,
            timeout: 30000,
            protocolTimeout: 30000,
            // The test's own watchdog and exit handling end Firefox, not puppeteer's handlers.
            handleSIGINT: false,
            handleSIGTERM: false,
            handleSIGHUP: false,
        });
    } catch (error) {
        await killAll(tag);
        forget();
        temp.remove();
        throw error;
    }
    const session = new FirefoxSession(browser, temp, tag, forget);
    try {
        session.page = (await browser.pages())[0] ?? (await browser.newPage());
        session.watch();
        await session.setViewport(viewport.width, viewport.height);
        await session.open(url);
    } catch (error) {
        await session.close();
        throw error;
    }
    return session;
}

class FirefoxSession {
    constructor(browser, temp, tag, forget) {
        this.engine = 'Firefox';
        this.browser = browser;
        this.temp = temp;
        this.tag = tag;
        this.forget = forget;
        this.recorded = []; // console errors and warnings, page errors, in order
    }

    watch() {
        this.page.on('console', (message) => {
            if (message.type() === 'error' || message.type() === 'warn') {
                this.recorded.push(`console ${message.type()}: ${message.text()}`);
            }
        });
        this.page.on('pageerror', (error) => this.recorded.push(`page error: ${error.message}`));
    }

    // Loads url afresh and waits for its load event.
    async open(url) {
        await this.page.goto(url, { waitUntil: 'load' });
    }

    // Runs fn (a function, or a string with an expression) in the page with the arguments,
    // which must be JSON values; resolves with its result, awaited if it is a promise.
    evaluate(fn, ...args) {
        return this.page.evaluate(fn, ...args);
    }

    // Clicks the element with this id as a user does: scrolled into view, the mouse moved to
    // its middle, pressed and released.
    async click(id) {
        await this.page.click(`#${id}`);
    }

    async screenshot(path) {
        writeFileSync(path, await this.page.screenshot());
    }

    // The page printed as the browser's default settings print it (no background graphics):
    // resolves with the PDF's bytes.
    async pdf() {
        return Buffer.from(await this.page.pdf());
    }

    // Sets the viewport to width x height CSS pixels; resolves with the size the page then has
    // ({ width, height }: innerWidth and innerHeight).
    async setViewport(width, height) {
        await this.page.setViewport({ width, height });
        return this.page.evaluate(() => new Promise((resolve) =>
            requestAnimationFrame(() => resolve({ width: innerWidth, height: innerHeight }))));
    }

    // What went wrong in the pages so far: console errors and warnings, uncaught errors.
    async problems() {
        return [...this.recorded];
    }

    async close() {
        const pid = this.browser.process()?.pid;
        const closing = await within(15000, this.browser.close(), 'closing Firefox')
            .then(() => null, (error) => error);
        const left = await killAll(this.tag, pid ? [pid] : []);
        this.forget();
        this.temp.remove();
        if (left.length > 0) throw new Error(`Firefox processes left running: ${left.join(' ')}`);
        if (closing) throw closing;
    }
}
