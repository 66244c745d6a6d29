// The one-button page in headless Chromium, opened from disk: built by its WebAssembly before
// the load event, asking for nothing but itself, storing nothing, refused nothing by its own
// Content-Security-Policy yet refusing everything from outside, and clean for axe-core.
// Usage: node hello_chromium.test.mjs PAGE.html SCREENSHOT.png (kept for looking at)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { fileUrl, openInChromium } from './harness/chromium.mjs';
import { startWatchdog } from './harness/watchdog.mjs';

const url = fileUrl(process.argv[2]);
const screenshot = process.argv[3];
let session;
const stopWatchdog = startWatchdog(90000, () => session?.close());

before(async () => {
    session = await openInChromium(url, { viewport: { width: 400, height: 200 } });
});
after(async () => {
    await session?.close();
    stopWatchdog();
});

test('the button is there at the load event, with its German caption', async () => {
    const page = session.page;
    assert.equal(await page.title(), 'Hallo');
    assert.equal(await page.getAttribute('html', 'lang'), 'de');
    const button = await page.$eval('#B00', (b) => ({ tag: b.tagName, text: b.textContent }));
    assert.deepEqual(button, { tag: 'BUTTON', text: 'Prüfung' });
    assert.deepEqual(await page.locator('#B00').boundingBox(), { x: 20, y: 20, width: 120, height: 30 });
    await page.screenshot({ path: screenshot });
});

test('nothing is reported: no error, no refusal by the page\'s policy', () => {
    assert.deepEqual(session.problems, []);
});

test('the only request is the page itself', () => {
    assert.deepEqual(session.requests, [url]);
});

test('nothing is stored', async () => {
    assert.deepEqual(await session.storage(), {
        cookies: [], localStorage: [], sessionStorage: [], indexedDB: [], cacheStorage: [], serviceWorkers: [],
    });
});

test('axe-core finds no violation', async () => {
    assert.deepEqual(await session.axe(), []);
});

test('the page\'s policy refuses a source from outside', async () => {
    const before = session.problems.length;
    const outcomes = await session.page.evaluate(async () => {
        const image = new Image();
        const loaded = new Promise((resolve) => {
            image.onload = () => resolve('loaded');
            image.onerror = () => resolve('refused');
        });
        image.src = 'https://example.org/picture.png';
        return {
            fetch: await fetch('https://example.org/').then(() => 'loaded', () => 'refused'),
            image: await loaded,
        };
    });
    assert.deepEqual(outcomes, { fetch: 'refused', image: 'refused' });
    const refused = session.problems.slice(before).filter((p) => /violates .* Content Security Policy/.test(p));
    for (const source of ['https://example.org/', 'https://example.org/picture.png']) {
        assert.ok(refused.some((p) => p.includes(`'${source}'`)), `no refusal of ${source}`);
    }
    assert.deepEqual(session.failures, [{ url: 'https://example.org/picture.png', error: 'csp' }]);
});
