// The harness itself, on the page: its storage reading sees what a page stores, so that an
// empty reading means something; and the page's Content-Security-Policy, which the page tests
// find refusing nothing of the page's own, refuses a source from outside.
// Usage: node harness_chromium.test.mjs PAGE.html
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { fileUrl, openInChromium } from './harness/chromium.mjs';
import { startWatchdog } from './harness/watchdog.mjs';

let session;
const stopWatchdog = startWatchdog(90000, () => session?.close());

before(async () => {
    session = await openInChromium(fileUrl(process.argv[2]));
});
after(async () => {
    await session?.close();
    stopWatchdog();
});

test('storage written by the page is seen', async () => {
    await session.page.evaluate(async () => {
        localStorage.setItem('local', '1');
        sessionStorage.setItem('session', '1');
        await new Promise((resolve, reject) => {
            const request = indexedDB.open('database');
            request.onsuccess = () => resolve(request.result.close());
            request.onerror = () => reject(request.error);
        });
    });
    const stored = await session.storage();
    assert.deepEqual(
        [stored.localStorage, stored.sessionStorage, stored.indexedDB],
        [['local'], ['session'], ['database']]);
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
