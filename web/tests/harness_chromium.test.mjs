// The harness itself, on the one-button page: its storage reading sees what a page stores,
// so that an empty reading of the real page means something.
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
