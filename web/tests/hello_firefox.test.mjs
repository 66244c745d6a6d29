// The one-button page in headless Firefox ESR, opened from disk: its screenshot shows the
// button that the WebAssembly built, in its colour at its place on the page's background.
// Usage: node hello_firefox.test.mjs PAGE.html SCREENSHOT.png (kept for looking at)
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { fileUrl } from './harness/chromium.mjs';
import { firefoxScreenshot } from './harness/firefox.mjs';
import { readPng } from './harness/png.mjs';

const [page, screenshot] = process.argv.slice(2);

test('Firefox shows the button', { timeout: 90000 }, async () => {
    await firefoxScreenshot(fileUrl(page), screenshot, { width: 400, height: 200, timeoutMs: 60000 });
    const png = readPng(screenshot);
    assert.deepEqual([png.width, png.height], [400, 200]);
    const samples = {
        background: png.pixel(5, 5),
        buttonCorner: png.pixel(23, 23),
        buttonBelowCaption: png.pixel(80, 46),
        rightOfButton: png.pixel(150, 35),
    };
    assert.deepEqual(samples, {
        background: [192, 192, 192],
        buttonCorner: [255, 215, 0],
        buttonBelowCaption: [255, 215, 0],
        rightOfButton: [192, 192, 192],
    });
});
