// The page in headless Firefox ESR, opened from disk, at scale 1: its screenshot shows Panel2's
// working colour where the core's layout table puts Panel2, wherever none of its children
// covers it, and not around it.
// Usage: node page_firefox.test.mjs PAGE.html LAYOUT_JSON.js SCREENSHOT.png (kept for looking at)
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { fileUrl } from './harness/chromium.mjs';
import { firefoxScreenshot } from './harness/firefox.mjs';
import { readPng } from './harness/png.mjs';
import { readLayout } from './layout.mjs';

const [page, layoutProgram, screenshot] = process.argv.slice(2);
const layout = readLayout(layoutProgram);

// The box of a record in the window, widened by margin on every side.
function box(record, margin = 0) {
    const { x, y } = layout.place(record);
    return {
        left: x - margin, top: y - margin, right: x + record.width + margin, bottom: y + record.height + margin,
    };
}

const inside = (b, x, y) => x >= b.left && x < b.right && y >= b.top && y < b.bottom;

// Points of the panel that none of its children covers (labels may grow a few pixels), inside
// its one-pixel bevel, every 4 pixels; and points 3 pixels outside it all round.
function samplePoints(panel) {
    const own = box(panel, -2);
    const children = layout.records.filter((r) => r.parent === panel.name).map((r) => box(r, 5));
    const free = [];
    for (let y = own.top; y < own.bottom; y += 4) {
        for (let x = own.left; x < own.right; x += 4) {
            if (!children.some((b) => inside(b, x, y))) free.push([x, y]);
        }
    }
    const ring = box(panel, 3);
    const around = [];
    for (let x = ring.left; x < ring.right; x += 8) around.push([x, ring.top], [x, ring.bottom - 1]);
    for (let y = ring.top; y < ring.bottom; y += 8) around.push([ring.left, y], [ring.right - 1, y]);
    return { free, around };
}

test('Firefox shows Panel2 in its working colour where the layout puts it', { timeout: 90000 }, async () => {
    const { clientWidth, clientHeight } = layout;
    await firefoxScreenshot(fileUrl(page), screenshot, { width: clientWidth, height: clientHeight, timeoutMs: 60000 });
    const png = readPng(screenshot);
    assert.deepEqual([png.width, png.height], [clientWidth, clientHeight]);

    const panel = layout.record('Panel2');
    const colour = layout.panelColours.find((p) => p.panel === 'Panel2').rgb;
    const { free, around } = samplePoints(panel);
    assert.ok(free.length > 1000, `${free.length} points to sample`);
    const same = ([x, y]) => png.pixel(x, y).every((value, i) => value === colour[i]);
    assert.deepEqual(free.filter((point) => !same(point)), [], 'uncovered points of Panel2 in another colour');
    assert.deepEqual(around.filter(same), [], 'points around Panel2 in its colour');
});
