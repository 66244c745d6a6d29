// The page's click tests for a browser engine that one of the harnesses with the small session
// interface drives (harness/firefox_bidi.mjs, harness/webkit.mjs): at each viewport size, every
// click scenario that the desktop window test runs too, on a fresh page each, clicked through
// the engine's own click; and at the end, that the pages reported no problem.
// Before them, at the first viewport (the designed window's size), that the labels the page's
// build fitted keep their lines in this engine; after them, printing without background
// graphics.
// A test script calls definePageTests with the engine's harness and its viewport sizes; its
// command line is PAGE.html CLICK_SCENARIOS.txt SCREENSHOT_DIR LAYOUT_JSON.js.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { readClickScenarios } from './click_scenarios.mjs';
import { fileUrl } from './harness/chromium.mjs';
import { readPng } from './harness/png.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import { readLayout } from './layout.mjs';
import { labelFittingProblems, labelLinesInPage, pageReady, wrappedLabels } from './page_ready.mjs';
import { printColourReach, printedAgainstScreen, printedBoxes, readPrinted } from './printed_page.mjs';
import { assertSeen, START } from './seen.mjs';

// The choice of the README's picture: every rule met, hints for Mat and Nat.
const FULL_CHOICE = ['B00', 'B11', 'B23', 'B34', 'B46', 'B55'];

// engine: the name in the tests' names and files. open(url, { viewport }): the harness's
// opening function. viewports: [{ width, height, designedSizes }], the first one opened first;
// designedSizes false where the page may show another arrangement than the designed window,
// with other font sizes (see sizeOrderProblems in seen.mjs).
// widest: how much wider than asked the engine's narrowest window may keep the page (WebKit's
// MiniBrowser does not get narrower than its toolbar). watchdogMs: the time limit of the whole
// script, below the ctest TIMEOUT.
export function definePageTests({ engine, open, viewports, widest = 0, watchdogMs }) {
    const [pagePath, scenarioPath, screenshotDir, layoutProgram] = process.argv.slice(2);
    const url = fileUrl(pagePath);
    const scenarios = readClickScenarios(scenarioPath);
    const file = engine.toLowerCase();

    let session;
    const stopWatchdog = startWatchdog(watchdogMs, () => session?.close());
    before(async () => {
        session = await open(url, { viewport: viewports[0] });
    });
    after(async () => {
        try {
            await session?.close();
        } finally {
            stopWatchdog();
        }
    });

    const inPage = (fn, arg) => session.evaluate(fn, arg);

    // Loads the page afresh, in its start state, with its fonts loaded and its program ready.
    async function fresh() {
        await session.open(url);
        await session.evaluate(pageReady);
    }

    // Sets the viewport; checks that the page got the asked-for size (or, where the engine
    // keeps its window wider, the narrowest it takes); resolves with the size it got.
    async function useViewport({ width, height }) {
        const got = await session.setViewport(width, height);
        assert.equal(got.height, height, `${engine}: viewport height`);
        assert.ok(got.width >= width && got.width <= width + widest,
            `${engine}: viewport ${got.width} px wide, asked for ${width}`);
        return got;
    }

    test(`${engine}: the labels fitted when the page was built keep their lines`, async () => {
        await useViewport(viewports[0]);
        await fresh();
        const found = await session.evaluate(labelLinesInPage, wrappedLabels(readLayout(layoutProgram)));
        assert.deepEqual(labelFittingProblems(found), []);
    });

    for (const asked of viewports) {
        const size = `${asked.width}x${asked.height}`;

        test(`${engine} at ${size}: every click scenario shows what the desktop window shows`, async () => {
            const got = await useViewport(asked);
            assert.ok(scenarios.length > 0);
            const how = { designedSizes: asked.designedSizes };
            for (const { clicks, ...expected } of scenarios) {
                await fresh();
                await assertSeen(inPage, START, `${engine} ${got.width}x${got.height}, before ${clicks.join(' ')}`, how);
                for (const name of clicks) await session.click(name);
                await assertSeen(inPage, expected, `${engine} ${got.width}x${got.height}: ${clicks.join(' ')}`, how);
            }
            // For looking at: the README's choice at this size.
            await fresh();
            for (const name of FULL_CHOICE) await session.click(name);
            await session.screenshot(join(screenshotDir, `page-${file}-${got.width}x${got.height}.png`));
        });
    }

    // Printed as the browser's default settings print (no background graphics): the window
    // against its screenshot at scale 1. An engine whose driver cannot print (WebKitWebDriver
    // has no Print Page command, nor print media emulation) is held to what it can show: that
    // it knows the property that keeps backgrounds on paper, and that the page's print rule
    // reaches everything drawn with a background.
    test(`${engine}: printed with the default settings, the window looks as shown`, async () => {
        await useViewport(viewports[0]);
        await fresh();
        for (const name of ['B00', 'B11', 'B23']) await session.click(name);
        if (!session.pdf) {
            assert.deepEqual(await session.evaluate(printColourReach), { known: true, unreached: [] });
            return;
        }
        const screen = join(screenshotDir, `page-${file}-before-print.png`);
        await session.screenshot(screen);
        const boxes = await session.evaluate(printedBoxes);
        const printed = readPrinted(await session.pdf(), join(screenshotDir, `page-${file}-printed.png`));
        assert.equal(printed.pages.length, 1);
        const { clientWidth, clientHeight } = readLayout(layoutProgram);
        const window = { width: clientWidth, height: clientHeight };
        assert.deepEqual(printedAgainstScreen(printed.pages[0], readPng(screen), window, boxes), []);
        assert.match(printed.text, /Name:\s+Klasse:/, 'a line for the name and the class above the window');
    });

    test(`${engine}: the pages reported no error or warning`, async () => {
        assert.deepEqual(await session.problems(), []);
    });
}
