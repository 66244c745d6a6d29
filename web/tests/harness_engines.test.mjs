// The Firefox (WebDriver BiDi) and WebKitGTK harnesses themselves, on the page, so that what the
// page tests read through them means something: a click is the engine's own (a trusted event at
// the element's middle), an error or warning of the page is seen, the viewport takes the size
// it reports, a screenshot shows the viewport, and closing leaves no process behind.
// Usage: node harness_engines.test.mjs firefox|webkit PAGE.html SCREENSHOT_DIR
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { fileUrl } from './harness/chromium.mjs';
import { openInFirefox } from './harness/firefox_bidi.mjs';
import { readPng } from './harness/png.mjs';
import { taggedProcesses } from './harness/processes.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import { openInWebKit } from './harness/webkit.mjs';
import { pageReady } from './page_ready.mjs';

const [engine, pagePath, screenshotDir] = process.argv.slice(2);
const open = { firefox: openInFirefox, webkit: openInWebKit }[engine];
if (!open) throw new Error(`no harness for "${engine}"`);
const url = fileUrl(pagePath);

let session;
const stopWatchdog = startWatchdog(80000, () => session?.close());
before(async () => {
    session = await open(url, { viewport: { width: 1000, height: 589 } });
});
after(async () => {
    try {
        await session?.close();
    } finally {
        stopWatchdog();
    }
});

test('evaluate passes arguments, awaits promises and takes expressions', async () => {
    assert.equal(await session.evaluate((a, b) => a + b.length, 2, [1, 2, 3]), 5);
    assert.deepEqual(await session.evaluate(async (word) => {
        await new Promise((resolve) => setTimeout(resolve, 1));
        return { word, title: document.title.length > 0 };
    }, 'Wahl'), { word: 'Wahl', title: true });
    assert.equal(await session.evaluate('document.getElementById("B00").tagName'), 'BUTTON');
});

test('a click is the engine\'s own, at the middle of the element', async () => {
    await session.open(url);
    // A click before the program is ready is kept and answered once more when it is (as an
    // untrusted click), so this waits for the program.
    await session.evaluate(pageReady);
    await session.evaluate(() => {
        window.clicksSeen = [];
        document.getElementById('B00').addEventListener('click', (event) => {
            const box = event.currentTarget.getBoundingClientRect();
            window.clicksSeen.push({
                trusted: event.isTrusted,
                middle: Math.abs(event.clientX - (box.left + box.width / 2)) <= 2
                    && Math.abs(event.clientY - (box.top + box.height / 2)) <= 2,
            });
        });
    });
    await session.click('B00');
    assert.deepEqual(await session.evaluate(() => window.clicksSeen), [{ trusted: true, middle: true }]);
});

test('the page\'s errors and warnings are seen, from this page and the ones left', async () => {
    await session.open(url);
    const before = (await session.problems()).length;
    await session.evaluate(() => {
        console.error('an error');
        console.warn('a warning');
        setTimeout(() => {
            throw new Error('thrown');
        });
    });
    await session.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
    await session.open(url); // what the left page recorded is kept
    const seen = (await session.problems()).slice(before);
    // WebKit hides the message of an error thrown by a script the driver put in ("Script error.").
    assert.deepEqual(seen.map((line) => line.replace(/^(page error): .*/, '$1')),
        ['console error: an error', 'console warn: a warning', 'page error']);
});

test('the viewport takes the size it reports, and a screenshot shows it', async () => {
    const cases = [[1000, 589], [390, 844]];
    for (const [width, height] of cases) {
        const got = await session.setViewport(width, height);
        assert.deepEqual(await session.evaluate(() => ({ width: innerWidth, height: innerHeight })), got);
        assert.equal(got.height, height);
        // MiniBrowser's window keeps the width of its toolbar.
        assert.ok(got.width === width || (engine === 'webkit' && got.width > width && got.width < 500),
            `${got.width} for ${width}`);
        const path = join(screenshotDir, `harness-${engine}-${width}x${height}.png`);
        await session.screenshot(path);
        const png = readPng(path);
        assert.deepEqual([png.width, png.height], [got.width, got.height]);
    }
});

test('closing ends every process the harness started and removes its home', async () => {
    const { tag, temp } = session;
    assert.ok(taggedProcesses(tag).length > 0, 'the browser runs under the tag');
    const closing = session;
    session = undefined;
    await closing.close();
    assert.deepEqual(taggedProcesses(tag), []);
    assert.equal(existsSync(temp.root), false);
});
