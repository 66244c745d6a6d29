// The page on phones and tablets, in headless Chromium with a touch screen and a mobile
// viewport: which arrangement shows at which size, that nothing scrolls sideways or zooms out,
// that every target is a finger's size and a tap at its centre reaches it, that a phone held
// upright shows P1 to P5 and all seven verdicts at once, that turning the device keeps the
// choice, that the click scenarios work tapped, the keyboard in the touch arrangement, the
// sentence screen readers hear, axe-core with the WCAG 2.2 AA rules in both arrangements,
// printing on one page as shown without background graphics, no focus ring before the
// keyboard is used, the notice after the closing picture, and the BLL buttons' field colours.
// Usage: node page_touch.test.mjs PAGE.html LAYOUT_JSON.js CLICK_SCENARIOS.txt SCREENSHOT_DIR
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { readClickScenarios } from './click_scenarios.mjs';
import { fileUrl, openInChromium } from './harness/chromium.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import { readLayout } from './layout.mjs';
import { ringWidths } from './focus_ring.mjs';
import { readPng } from './harness/png.mjs';
import { noticeCovers, pageReady } from './page_ready.mjs';
import { printedAgainstScreen, printedBoxes, readPrinted } from './printed_page.mjs';
import { assertSeen, START } from './seen.mjs';

const [pagePath, layoutProgram, scenarioPath, screenshotDir] = process.argv.slice(2);
const url = fileUrl(pagePath);
// What answers a click: a finger's target on touch screens. The other buttons (the core
// subjects' and the hints') answer none; they get the smallest target any pointer may have.
const layout = readLayout(layoutProgram);
const ANSWERS_CLICKS = layout.records.filter((r) => r.handler !== '').map((r) => r.name);

const PHONES_AND_TABLETS = [
    [320, 568], [360, 640], [390, 844], [412, 915], [844, 390], [768, 1024], [820, 1180], [1024, 1366],
];
const AXE_RULES = { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] } };

const sessions = new Set();
const stopWatchdog = startWatchdog(400000, () => Promise.all([...sessions].map((s) => s.close())));
after(async () => {
    await Promise.all([...sessions].map((s) => s.close()));
    stopWatchdog();
});

// A fresh page in a new browser: touch and mobile unless told otherwise.
async function open(width, height, touch = true) {
    const session = await openInChromium(url, { viewport: { width, height }, hasTouch: touch, isMobile: touch });
    sessions.add(session);
    await session.page.evaluate(pageReady);
    return session;
}

async function close(session) {
    sessions.delete(session);
    await session.close();
}

// Runs body(session) on a fresh page of the given size, and closes it in every case.
async function withPage(width, height, touch, body) {
    const session = await open(width, height, touch);
    try {
        return await body(session);
    } finally {
        await close(session);
    }
}

// The page's geometry as a user meets it: whether it scrolls sideways or was zoomed out, and
// every target (the buttons shown and the closing picture) with its size and whether a tap at
// its centre reaches it and nothing else.
function readTargets(answering) {
    const root = document.scrollingElement;
    const targets = [...document.querySelectorAll('#Form1 button, #Image2')].filter((e) => e.checkVisibility());
    const boxes = targets.map((element) => {
        element.scrollIntoView({ block: 'center', inline: 'center' });
        const box = element.getBoundingClientRect();
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        const least = answering.includes(element.id) ? 44 : 24;
        return { id: element.id, width: box.width, height: box.height, least, reached: hit === element };
    });
    scrollTo(0, 0);
    return {
        scrollsSideways: root.scrollWidth > innerWidth,
        zoom: visualViewport.scale,
        layoutWidth: innerWidth,
        boxes,
    };
}

test('phones and tablets: no sideways scrolling, finger-sized targets a tap reaches, axe clean', async () => {
    for (const [width, height] of PHONES_AND_TABLETS) {
        await withPage(width, height, true, async (session) => {
            const page = session.page;
            const shown = await page.evaluate(readTargets, ANSWERS_CLICKS);
            const size = `${width}x${height}`;
            assert.equal(shown.scrollsSideways, false, `${size}: scrolls sideways`);
            assert.deepEqual([shown.zoom, shown.layoutWidth], [1, width], `${size}: zoomed out`);
            const small = shown.boxes.filter((b) => Math.min(b.width, b.height) < b.least - 0.01);
            assert.deepEqual(small, [], `${size}: targets too small`);
            assert.deepEqual(shown.boxes.filter((b) => !b.reached).map((b) => b.id), [], `${size}: a tap misses`);
            assert.deepEqual(await session.axe(AXE_RULES), [], `${size}: axe at the start`);
            for (const name of ['B00', 'B11', 'B23', 'B34', 'B46', 'B55']) await page.tap(`#${name}`);
            assert.deepEqual(await session.axe(AXE_RULES), [], `${size}: axe after a full choice`);
            await page.evaluate(() => scrollTo(0, 0));
            const name = `page-touch-${size}.png`;
            await page.screenshot({ path: join(screenshotDir, name), fullPage: true });
        });
    }
});

test('the designed window stays where it fits and a mouse is used, and passes axe there', async () => {
    for (const [width, height] of [[1000, 589], [1920, 1080], [960, 566]]) {
        await withPage(width, height, false, async (session) => {
            const b00 = await session.page.evaluate(() => {
                const box = document.getElementById('B00').getBoundingClientRect();
                return [box.width, box.height].map((v) => Math.round(v * 100) / 100);
            });
            const scale = Math.min(width / 1000, height / 589);
            const designed = [65 * scale, 25 * scale].map((v) => Math.round(v * 100) / 100);
            assert.deepEqual(b00, designed, `${width}x${height}`);
            assert.deepEqual(await session.axe(AXE_RULES), [], `${width}x${height}: axe`);
        });
    }
    // Too small for the designed window: the touch arrangement, with a mouse too.
    await withPage(900, 700, false, async (session) => {
        const shown = await session.page.evaluate(readTargets, []);
        assert.equal(shown.scrollsSideways, false);
        assert.deepEqual(shown.boxes.filter((b) => Math.min(b.width, b.height) < b.least), []);
    });
});

test('a phone held upright shows P1 to P5 with all their buttons and all seven verdicts at once', async () => {
    await withPage(390, 664, true, async (session) => {
        const outside = await session.page.evaluate(() => {
            const slotButtons = [...document.querySelectorAll('#Form1 button')].filter((b) => /^B[0-4]\d$/.test(b.id));
            const verdicts = [...document.querySelectorAll('#Form1 [id^=IMG]')].filter((e) => e.checkVisibility());
            return [...slotButtons, ...verdicts].filter((e) => {
                const box = e.getBoundingClientRect();
                return box.top < 0 || box.left < 0 || box.bottom > innerHeight || box.right > innerWidth;
            }).map((e) => e.id);
        });
        assert.deepEqual(outside, []);
        await session.page.screenshot({ path: join(screenshotDir, 'page-touch-390x664.png') });
    });
});

test('every click scenario, tapped in the touch arrangement, shows what the desktop shows', async () => {
    await withPage(390, 844, true, async (session) => {
        const page = session.page;
        const evaluate = (fn, arg) => page.evaluate(fn, arg);
        for (const scenario of readClickScenarios(scenarioPath)) {
            await page.goto(url, { waitUntil: 'load' });
            await page.evaluate(pageReady);
            for (const name of scenario.clicks) await page.tap(`#${name}`);
            const { clicks, ...expected } = scenario;
            await assertSeen(evaluate, expected, clicks.join(' '));
        }
    });
});

test('turning the phone keeps the choice, the focus and the notice, and never scrolls sideways', async () => {
    await withPage(390, 844, true, async (session) => {
        const page = session.page;
        const evaluate = (fn, arg) => page.evaluate(fn, arg);
        for (const name of ['B00', 'B11', 'B23']) await page.tap(`#${name}`);
        await page.focus('#B23');
        const chosen = { ...START, emphasised: { B00: 16, B11: 16, B23: 16, B70: 13, B71: 13, B73: 13 }, met: [1, 4, 5, 7] };
        for (const [width, height] of [[844, 390], [390, 844], [1000, 589]]) {
            await page.setViewportSize({ width, height });
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
            await assertSeen(evaluate, chosen, `${width}x${height}`);
            const state = await page.evaluate(() => ({
                focus: document.activeElement.id,
                sideways: document.scrollingElement.scrollWidth > innerWidth,
            }));
            assert.deepEqual(state, { focus: 'B23', sideways: false }, `${width}x${height}`);
        }
        await page.setViewportSize({ width: 390, height: 844 });
        await page.tap('#Image2');
        await page.setViewportSize({ width: 844, height: 390 });
        const notice = await page.evaluate(() => document.getElementById('notice')?.checkVisibility());
        assert.equal(notice, true, 'the notice stays after turning');
    });
});

test('screen readers hear each change of the verdicts, once, in the live region', async () => {
    await withPage(390, 844, true, async (session) => {
        const page = session.page;
        const said = () => page.evaluate(() => {
            const region = document.getElementById('verdicts');
            return { text: region.textContent.trim(), live: region.getAttribute('aria-live'), role: region.getAttribute('role') };
        });
        assert.deepEqual(await said(), { text: '', live: 'polite', role: 'status' }, 'nothing at the start');
        await page.tap('#B46');
        assert.equal((await said()).text, 'Erfüllt: Mündliche Prüfung gewählt; '
            + 'Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt. 2 von 7 Regeln erfüllt.');
        await page.tap('#B55'); // the BLL changes no verdict: the region keeps its sentence
        assert.match((await said()).text, /^Erfüllt: Mündliche Prüfung gewählt;/);
        await page.tap('#B43'); // Ges leaves P5 for Mat: P5 stays chosen, the social field breaks
        assert.equal((await said()).text, 'Erfüllt: Mathematisch-naturwissenschaftliches Aufgabenfeld abgedeckt. '
            + 'Nicht mehr erfüllt: Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt. 2 von 7 Regeln erfüllt.');
    });
});

test('the keyboard in the touch arrangement: Tab in the designed order, Enter and Space press', async () => {
    const order = (width, height) => withPage(width, height, false, async (session) => {
        const ids = [];
        for (let i = 0; i < 40; ++i) {
            await session.page.keyboard.press('Tab');
            ids.push(await session.page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
        }
        return ids;
    });
    const touchOrder = await order(390, 844);
    assert.equal(touchOrder.length, 40);
    assert.deepEqual(touchOrder, await order(1000, 589));
    await withPage(390, 844, false, async (session) => {
        const page = session.page;
        const evaluate = (fn, arg) => page.evaluate(fn, arg);
        await page.keyboard.press('Enter');
        await assertSeen(evaluate, { ...START, emphasised: { B00: 16, B70: 13 }, met: [4] }, 'Enter on B00');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Space');
        await assertSeen(evaluate, { ...START, emphasised: { B10: 16, B70: 13 }, met: [4] }, 'Space on B10');
    });
});

test('printing from a phone, with the default settings, gives the designed window as shown, on one page', async () => {
    const choice = ['B00', 'B11', 'B23'];
    // The designed window as a mouse's screen shows it, at scale 1.
    const screen = join(screenshotDir, 'page-touch-designed-before-print.png');
    const boxes = await withPage(1000, 589, false, async (session) => {
        for (const name of choice) await session.page.click(`#${name}`);
        await session.page.screenshot({ path: screen });
        return session.page.evaluate(printedBoxes);
    });
    await withPage(390, 844, true, async (session) => {
        for (const name of choice) await session.page.tap(`#${name}`);
        const printed = readPrinted(await session.page.pdf(), join(screenshotDir, 'page-touch-printed.png'));
        assert.equal(printed.pages.length, 1);
        const window = { width: layout.clientWidth, height: layout.clientHeight };
        assert.deepEqual(printedAgainstScreen(printed.pages[0], readPng(screen), window, boxes), []);
    });
});

test('on a touch screen no focus ring shows at the start; Tab starts at B00 and shows one', async () => {
    await withPage(390, 844, true, async (session) => {
        const page = session.page;
        const shot = async (id, name) => {
            const path = join(screenshotDir, `page-touch-${id}-${name}.png`);
            await page.locator(`#${id}`).screenshot({ path });
            return readPng(path);
        };
        assert.equal(await page.evaluate(() => document.activeElement.id), 'B00');
        const atStart = await shot('B00', 'start');
        await page.evaluate(() => document.activeElement.blur());
        assert.deepEqual(ringWidths(await shot('B00', 'blurred'), atStart), { left: 0, top: 0 }, 'a ring at the start');
        await page.evaluate(() => document.getElementById('B00').focus());
        const before = await shot('B10', 'unfocused');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'B10');
        const widths = ringWidths(before, await shot('B10', 'focused'));
        assert.ok(Math.min(widths.left, widths.top) >= 2, `ring ${JSON.stringify(widths)}`);
    });
});

test('the notice after the closing picture covers no control and the next tap removes it', async () => {
    for (const [width, height] of [[320, 568], [390, 844], [844, 390], [768, 1024]]) {
        await withPage(width, height, true, async (session) => {
            const page = session.page;
            for (const name of ['B00', 'B11', 'B23']) await page.tap(`#${name}`);
            await page.tap('#Image2');
            const size = `${width}x${height}`;
            assert.deepEqual(await page.evaluate(noticeCovers), [], `${size}: covered`);
            const inView = await page.evaluate(() => {
                const box = document.getElementById('notice').getBoundingClientRect();
                return box.top >= 0 && box.bottom <= innerHeight;
            });
            assert.equal(inView, true, `${size}: the notice is out of view`);
            assert.equal((await page.textContent('#verdicts')).trim(), '', `${size}: live region`);
            await page.screenshot({ path: join(screenshotDir, `page-touch-notice-${size}.png`) });
            await page.tap('#B40');
            assert.equal(await page.evaluate(noticeCovers), null, `${size}: the notice stays`);
            await assertSeen((fn, arg) => page.evaluate(fn, arg),
                { ...START, emphasised: { B40: 16, B70: 13 }, met: [3, 4] }, `${size}: B40 after the notice`);
        });
    }
});

// Runs in the page: the colour behind each BLL button, a unit beside it and a unit below the
// hint buttons under it (null where a button stands there).
function besideBllButtons(names) {
    const unit = parseFloat(getComputedStyle(document.getElementById('frame')).getPropertyValue('--u')) || 1;
    return names.map((name) => {
        const box = document.getElementById(name).getBoundingClientRect();
        return [[box.left - unit, box.top + box.height / 2], [box.left + box.width / 2, box.top - unit]]
            .map(([x, y]) => [Math.round(x), Math.round(y)]);
    });
}

test('in the touch arrangement each BLL button lies on its field\'s colour', async () => {
    const fields = [['B52', 'Panel7'], ['B55', 'Panel5'], ['B58', 'Panel8']];
    const colourOf = (panel) => layout.panelColours.find((p) => p.panel === panel).rgb;
    for (const [width, height] of [[390, 844], [844, 390]]) {
        await withPage(width, height, true, async (session) => {
            const points = await session.page.evaluate(besideBllButtons, fields.map(([name]) => name));
            const path = join(screenshotDir, `page-touch-bll-${width}x${height}.png`);
            await session.page.screenshot({ path, fullPage: true });
            const png = readPng(path);
            const found = fields.map(([name], i) => [name, ...points[i].map(([x, y]) => png.pixel(x, y))]);
            assert.deepEqual(found, fields.map(([name, panel]) => [name, colourOf(panel), colourOf(panel)]), `${width}x${height}`);
        });
    }
});
