// The page in headless Chromium, opened from disk: the window against the core's layout table,
// the click scenarios that the desktop window test runs too, the keyboard, the names screen
// readers hear, the closing picture and its notice, printing without background graphics, the
// focus ring, the scaling, and that the page asks for nothing, stores
// nothing, reports no error and passes axe-core.
// Usage: node page_chromium.test.mjs PAGE.html LAYOUT_JSON.js CLICK_SCENARIOS.txt SCREENSHOT_DIR
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { readClickScenarios } from './click_scenarios.mjs';
import { fileUrl, openInChromium } from './harness/chromium.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import { readLayout } from './layout.mjs';
import { labelFittingProblems, labelLinesInPage, noticeCovers, pageReady, wrappedLabels } from './page_ready.mjs';
import { ringWidths } from './focus_ring.mjs';
import { readPng } from './harness/png.mjs';
import { missingWords, printedAgainstScreen, printedBoxes, readPrinted } from './printed_page.mjs';
import { assertSeen as checkSeen, HINTS, seen as readSeen, START } from './seen.mjs';

const [pagePath, layoutProgram, scenarioPath, screenshotDir] = process.argv.slice(2);
const url = fileUrl(pagePath);
const layout = readLayout(layoutProgram);
const FULL_CHOICE = ['B00', 'B11', 'B23', 'B34', 'B46', 'B55'];

let session;
let page;
const stopWatchdog = startWatchdog(100000, () => session?.close());

before(async () => {
    session = await openInChromium(url, { viewport: { width: 1000, height: 589 } });
    page = session.page;
});
after(async () => {
    await session?.close();
    stopWatchdog();
});

// Loads the page afresh, in its start state, with its fonts loaded and its program ready.
async function fresh() {
    await page.goto(url, { waitUntil: 'load' });
    await page.evaluate(pageReady);
}

async function click(names) {
    for (const name of names) await page.click(`#${name}`);
}

const nextFrame = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// What is seen of the changing controls (seen.mjs), read in this page.
const inPage = (fn, arg) => page.evaluate(fn, arg);
const seen = () => readSeen(inPage);
const assertSeen = (expected, message) => checkSeen(inPage, expected, message);

test('at scale 1 every object stands at its laid-out place and size', async () => {
    await fresh();
    const boxes = await page.evaluate(() => {
        const area = document.getElementById('Form1').getBoundingClientRect();
        const result = { Form1: { x: area.left, y: area.top, width: area.width, height: area.height } };
        for (const element of document.querySelectorAll('#Form1 [id]')) {
            const box = element.getBoundingClientRect();
            result[element.id] = {
                x: box.left - area.left,
                y: box.top - area.top,
                width: box.width,
                height: box.height,
                visible: element.checkVisibility(),
            };
        }
        return result;
    });
    assert.deepEqual(boxes.Form1, { x: 0, y: 0, width: layout.clientWidth, height: layout.clientHeight });
    const wrong = [];
    // A narrowed label is drawn scaled, a few thousandths of a pixel off its width.
    const round = (value) => Math.round(value * 10) / 10;
    for (const r of layout.records.slice(1)) {
        const box = boxes[r.name];
        if (!box) {
            wrong.push(`${r.name}: missing`);
            continue;
        }
        if (box.visible !== !r.hiddenAtStart) wrong.push(`${r.name}: visible ${box.visible}`);
        if (!box.visible) continue;
        const { x, y } = layout.place(r);
        if (round(box.x) !== x || round(box.y) !== y) wrong.push(`${r.name}: at ${box.x},${box.y}, laid out ${x},${y}`);
        // Labels grow a few pixels for their text, as on the desktop; nothing else changes size.
        const grows = r.kind === 'label' ? 4 : 0;
        const fits = (size, designed) => round(size) >= designed && round(size) <= designed + grows;
        if (!fits(box.width, r.width) || !fits(box.height, r.height)) {
            wrong.push(`${r.name}: ${box.width}x${box.height}, laid out ${r.width}x${r.height}`);
        }
    }
    assert.deepEqual(wrong, []);
});

test('panels and buttons lie above labels and pictures, as on the desktop', async () => {
    const cases = [
        [26, 520, 'Panel6'], // Panel6 covers Label2
        [200, 140, 'Panel2'], // the bands lie across the field columns
        [400, 300, 'Panel4'],
        [130, 80, 'Label10'], // field names show above the bands
        [440, 400, 'IMG9'], // and so do the field verdicts below them
        [910, 40, 'Image1'], // the logo covers the caption of its frame
    ];
    const hits = await page.evaluate((points) => points.map(([x, y, expected]) => {
        let hit = document.elementFromPoint(x, y);
        while (hit && hit.id !== expected && hit.parentElement.id !== 'Form1') hit = hit.parentElement;
        return hit?.id;
    }), cases);
    assert.deepEqual(hits, cases.map(([, , expected]) => expected));
});

test('the same texts, fonts, colours and title as the laid-out window', async () => {
    await fresh();
    // Labels, buttons and the caption of a panel (only the logo's frame has one); panels are
    // left out of the font check, since their caption lies under the logo.
    const withText = layout.records.filter((r) => r.kind !== 'window' && r.kind !== 'picture');
    const texts = await page.evaluate((records) => records.map(({ name, kind }) => {
        const element = document.getElementById(name);
        const style = getComputedStyle(element);
        return {
            name,
            // Soft hyphens mark where the touch arrangement may break long compounds.
            caption: (kind === 'panel' ? element.querySelector('.caption')?.textContent ?? '' : element.textContent)
                .replaceAll('\u00AD', ''),
            font: kind === 'panel' ? '' : `${style.fontSize} ${Number(style.fontWeight) >= 700 ? 'bold' : 'normal'}`,
        };
    }), withText.map(({ name, kind }) => ({ name, kind })));
    assert.deepEqual(texts, withText.map((r) => ({
        name: r.name,
        caption: r.caption,
        font: r.kind === 'panel' ? '' : `${r.fontPixels}px ${r.bold ? 'bold' : 'normal'}`,
    })));

    const shown = await page.evaluate(() => ({
        title: document.querySelector('title').textContent,
        lang: document.documentElement.lang,
        family: getComputedStyle(document.getElementById('Form1')).fontFamily,
        loadedWeights: [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.weight).sort(),
        background: getComputedStyle(document.getElementById('Form1')).backgroundColor,
    }));
    const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;
    assert.match(shown.family, /^"Abiturwahl Sans",/);
    assert.deepEqual({ ...shown, family: undefined }, {
        title: layout.record('Form1').caption,
        lang: 'de',
        family: undefined,
        loadedWeights: ['400', '700'],
        background: rgb(layout.record('Form1').designColour),
    });

    // The panels' working colours replace their design colours; Panel1 keeps its own.
    const expected = Object.fromEntries(layout.panelColours.map((p) => [p.panel, rgb(p.rgb)]));
    expected.Panel1 = rgb(layout.record('Panel1').designColour);
    const colours = await page.evaluate((names) => Object.fromEntries(names.map((name) =>
        [name, getComputedStyle(document.getElementById(name)).backgroundColor])), Object.keys(expected));
    assert.deepEqual(colours, expected);
});

test('each picture shows, decoded, the one image of its kind', async () => {
    const pictures = layout.records.filter((r) => r.kind === 'picture');
    const shown = await page.evaluate((names) => Promise.all(names.map(async (name) => {
        const element = document.getElementById(name);
        const source = /^url\("(.*)"\)$/.exec(getComputedStyle(element).backgroundImage)?.[1] ?? '';
        const image = new Image();
        image.src = source;
        const decoded = await image.decode().then(() => image.naturalWidth > 0, () => false);
        return { src: source, decoded, role: element.getAttribute('role') };
    })), pictures.map((r) => r.name));
    const sourceOf = new Map();
    pictures.forEach((r, i) => {
        assert.ok(shown[i].decoded, r.name);
        assert.equal(shown[i].role, 'img', r.name);
        assert.equal(shown[i].src, sourceOf.get(r.picture) ?? shown[i].src, r.name);
        sourceOf.set(r.picture, shown[i].src);
    });
    assert.equal(new Set(sourceOf.values()).size, sourceOf.size, 'one image for each kind');
    assert.deepEqual([...sourceOf.keys()].sort(), ['closing', 'logo', 'thumbsDown', 'thumbsUp']);
});

test('the labels fitted when the page was built keep their lines, no narrower than needed', async () => {
    await fresh();
    const found = await page.evaluate(labelLinesInPage, wrappedLabels(layout));
    assert.ok(found.some((label) => label.wider !== null), 'a label is drawn narrower');
    assert.deepEqual(labelFittingProblems(found), []);
});

test('clicks before the program is ready are answered in order once it is', async () => {
    // The clicks come as soon as the markup is parsed, before the program has started; in a tab
    // of its own, so that the other tests load the page without them.
    const scenario = readClickScenarios(scenarioPath).find((s) => s.clicks.length > 4);
    const tab = await session.context.newPage();
    try {
        await tab.addInitScript((names) => {
            document.addEventListener('DOMContentLoaded', () => {
                window.clickedBeforeReady = !window.abiturwahlReady;
                for (const name of names) document.getElementById(name).click();
            });
        }, scenario.clicks);
        await tab.goto(url, { waitUntil: 'load' });
        await tab.evaluate(pageReady);
        assert.equal(await tab.evaluate(() => window.clickedBeforeReady), true);
        const { clicks, ...expected } = scenario;
        await checkSeen((fn, arg) => tab.evaluate(fn, arg), expected, `${clicks.join(' ')} before ready`);
    } finally {
        await tab.close();
    }
});

test('with scripts off the markup alone shows the whole start window and says that the checks need JavaScript', async () => {
    const off = await openInChromium(url, { viewport: { width: 1000, height: 589 }, javaScriptEnabled: false });
    try {
        await off.page.evaluate(() => document.fonts.ready);
        const shown = await off.page.evaluate(() => ({
            notice: document.getElementById('noscript')?.checkVisibility() ? document.getElementById('noscript').textContent : null,
            verdicts: [...document.querySelectorAll('#Form1 [role=img]')].filter((e) => e.checkVisibility())
                .map((e) => `${e.id} ${getComputedStyle(e).backgroundImage.startsWith('url("data:image/svg+xml,')}`).sort(),
            narrowed: document.getElementById('Label9').style.transform,
            frame: [document.getElementById('frame').offsetWidth, document.getElementById('frame').offsetHeight],
        }));
        assert.match(shown.notice, /JavaScript/);
        assert.deepEqual(shown.verdicts, ['IMG1', 'IMG11', 'IMG13', 'IMG3', 'IMG5', 'IMG7', 'IMG9', 'Image1', 'Image2']
            .map((name) => `${name} true`));
        assert.match(shown.narrowed, /^scaleX\(0\.\d+\)$/);
        assert.deepEqual(shown.frame, [layout.clientWidth, layout.clientHeight]);
        await off.page.screenshot({ path: join(screenshotDir, 'page-chromium-without-scripts.png') });
    } finally {
        await off.close();
    }
});

test('the start state: every rule unmet, nothing chosen, no hint, B00 focused', async () => {
    await fresh();
    await assertSeen(START, 'start');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'B00');
});

test('every click scenario shows what the desktop window shows', async () => {
    const scenarios = readClickScenarios(scenarioPath);
    assert.ok(scenarios.length > 0);
    for (const scenario of scenarios) {
        await fresh();
        await click(scenario.clicks);
        const { clicks, ...expected } = scenario;
        await assertSeen(expected, clicks.join(' '));
    }
});

test('clicks on controls without a handler change nothing', async () => {
    await fresh();
    await click(FULL_CHOICE);
    const before = await seen();
    for (const name of ['B60', 'B61', 'B63', 'B64', 'B66', 'B70', 'B71', 'B73', 'IMG2', 'IMG14',
        'Image1', 'Label1', 'Label14', 'Panel2', 'Panel9', 'B23']) {
        await page.click(`#${name}`, { force: true });
        assert.deepEqual(await seen(), before, name);
    }
});

// The desktop's designed order (tests/window_test.cpp) from B00 on; on the page a blank hint
// button is out of the order.
const DESKTOP_TAB_ORDER = (
    'B10 B01 B11 B03 B13 B04 B14 B16 B06 B20 B30 B21 B31 B23 B33 B24 B34 B26 B36 '
    + 'B40 B41 B42 B43 B44 B46 B45 B47 B52 B60 B61 B55 B63 B58 B64 B66 B70 B73 B71 BLL').split(' ');

async function tabOrder(presses) {
    const order = [];
    for (let i = 0; i < presses; ++i) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
    }
    return order;
}

test('Tab moves through the buttons in the designed order, blank hints left out', async () => {
    await fresh();
    const withoutBlankHints = DESKTOP_TAB_ORDER.filter((name) => !HINTS.includes(name));
    // After the last button the link to the year group view below the window, then the focus
    // leaves the page for the browser and comes back to B00.
    assert.deepEqual(await tabOrder(withoutBlankHints.length + 3),
        [...withoutBlankHints, 'jahrgang-link', 'BODY', 'B00']);

    await click(FULL_CHOICE); // hints for Mat (B63) and Nat (B64)
    await page.focus('#B52');
    const shown = ['B63', 'B64'];
    const fromB52 = DESKTOP_TAB_ORDER.slice(DESKTOP_TAB_ORDER.indexOf('B52') + 1)
        .filter((name) => !HINTS.includes(name) || shown.includes(name));
    assert.deepEqual(await tabOrder(fromB52.length), fromB52);
});

test('Enter and Space press the focused button', async () => {
    await fresh();
    const german = (slot) => ({ ...START, emphasised: { [slot]: 16, B70: 13 }, met: [4] });
    await page.keyboard.press('Enter');
    await assertSeen(german('B00'), 'Enter on B00');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Space'); // B10: "Deu" moves to P2
    await assertSeen(german('B10'), 'Space on B10');
    await page.keyboard.press('NumpadEnter');
    await assertSeen(german('B10'), 'keypad Enter on B10');
});

// The accessible name, as the browser computes it, of exactly one element.
async function named(role, name) {
    return page.getByRole(role, { name, exact: true, includeHidden: true })
        .evaluateAll((elements) => elements.map((e) => e.id));
}

test('screen readers hear the names of the desktop window, with the captions seen', async () => {
    await fresh();
    // The desktop's names (tests/window_test.cpp); a button's caption follows its name, so that
    // speech input finds the button by the words on it.
    const names = [
        ['button', 'B00', 'P1: Deutsch, Deu'],
        ['button', 'B31', 'P4: Fremdsprache, Spr'],
        ['button', 'B45', 'P5: Wahlpflichtfach Informatik, wpfl'],
        ['button', 'B46', 'P5: Geschichte, Ges'],
        ['button', 'B55', 'Besondere Lernleistung: mathematisch-naturwissenschaftliches Aufgabenfeld, '
            + 'diesem Aufgabenfgeld zugeordnet'],
        ['button', 'BLL', 'Besondere Lernleistung löschen, BLL löschen'],
        ['button', 'B71', 'Fremdsprache'],
        ['img', 'IMG1', 'Beide Prüfungen auf erhöhtem Niveau gewählt: nicht erfüllt'],
        ['img', 'IMG2', 'Beide Prüfungen auf erhöhtem Niveau gewählt: erfüllt'],
        ['img', 'IMG13', 'Mindestens zwei Prüfungen in Deutsch, Fremdsprache oder Mathematik: nicht erfüllt'],
        ['img', 'Image2', 'Ende: Programm schließen'],
    ];
    for (const [role, id, name] of names) assert.deepEqual(await named(role, name), [id], name);

    // Every name the core gives is the start of the name on the page.
    const attributes = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#Form1 [id]')]
        .map((e) => [e.id, e.getAttribute(e.tagName === 'IMG' ? 'alt' : 'aria-label') ?? ''])));
    const notStarting = layout.records.filter((r) => r.accessibleName !== ''
        && !attributes[r.name].startsWith(r.accessibleName)).map((r) => r.name);
    assert.deepEqual(notStarting, []);
});

test('screen readers hear what is chosen and which hint the BLL gives', async () => {
    await fresh();
    const pressed = () => page.getByRole('button', { pressed: true })
        .evaluateAll((elements) => elements.map((e) => e.id).sort());
    const buttons = () => page.getByRole('button').evaluateAll((elements) => elements.map((e) => e.id));
    assert.deepEqual(await pressed(), []);
    assert.deepEqual((await buttons()).filter((id) => HINTS.includes(id)), []);

    await click(FULL_CHOICE);
    assert.deepEqual(await pressed(), ['B00', 'B11', 'B23', 'B34', 'B46', 'B55', 'B70', 'B71', 'B73']);
    assert.deepEqual(await named('button', 'BLL kann Mathematik ersetzen, Mat'), ['B63']);
    assert.deepEqual(await named('button', 'BLL kann Naturwissenschaft ersetzen, Nat'), ['B64']);
    assert.deepEqual((await buttons()).filter((id) => HINTS.includes(id)), ['B63', 'B64']);

    await click(['B03', 'BLL']); // Mat moves to P1, Deu leaves it; the BLL is cleared
    assert.deepEqual(await pressed(), ['B03', 'B11', 'B34', 'B46', 'B71', 'B73']);
    assert.deepEqual((await buttons()).filter((id) => HINTS.includes(id)), []);
    const blank = await page.evaluate((hints) => hints.map((id) => {
        const e = document.getElementById(id);
        return [e.getAttribute('aria-hidden'), e.tabIndex];
    }), HINTS);
    assert.deepEqual(blank, HINTS.map(() => ['true', -1]));
});

test('the closing picture forgets the choice and says so in a notice a click removes', async () => {
    await fresh();
    await click(['B00', 'B11', 'B23', 'B58']);
    await page.click('#Image2');
    await page.click('#Image2'); // a second time: still one notice
    assert.equal(page.isClosed(), false); // a page may not close a tab it did not open
    await assertSeen(START, 'after the closing picture');
    const notice = await page.evaluate(() => {
        const all = document.querySelectorAll('#notice');
        const element = all[0];
        const range = document.createRange();
        range.selectNodeContents(element);
        const box = element.getBoundingClientRect();
        const frame = document.getElementById('frame').getBoundingClientRect();
        return {
            count: all.length,
            role: element.getAttribute('role'),
            visible: element.checkVisibility(),
            lines: range.getClientRects().length,
            inside: box.left >= frame.left && box.right <= frame.right && box.top >= frame.top
                && box.bottom <= frame.bottom,
            text: element.textContent,
        };
    });
    assert.deepEqual({ ...notice, text: undefined },
        { count: 1, role: 'status', visible: true, lines: 1, inside: true, text: undefined });
    assert.match(notice.text, /vergessen/);
    await page.screenshot({ path: join(screenshotDir, 'page-chromium-notice.png') });
    await page.click('#notice', { position: { x: 5, y: 5 } });
    assert.equal(await page.locator('#notice').count(), 0);
    await click(['B00']); // the window works on
    await assertSeen({ ...START, emphasised: { B00: 16, B70: 13 }, met: [4] }, 'a click after the notice');
});

test('after the closing picture the notice covers no control, the next click or key removes it, '
    + 'and the live region keeps no verdict', async () => {
    const cases = [
        ['a click on a P5 button, which it also presses', () => page.click('#B46'), { emphasised: { B46: 16 }, met: [3, 6] }],
        ['a key', () => page.keyboard.press('Shift'), {}],
        ['a click on the window beside every control', () => page.mouse.click(4, 586), {}],
    ];
    for (const [how, act, after] of cases) {
        await fresh();
        await click(FULL_CHOICE);
        assert.match(await page.textContent('#verdicts'), /7 von 7 Regeln erfüllt/);
        await page.click('#Image2');
        assert.deepEqual(await page.evaluate(noticeCovers), [], `${how}: covered by the notice`);
        assert.equal((await page.textContent('#verdicts')).trim(), '', `${how}: live region`);
        await act();
        assert.equal(await page.evaluate(noticeCovers), null, `${how}: the notice stays`);
        await assertSeen({ ...START, ...after }, how);
    }
});

test('the closing picture closes a window that a script opened', async () => {
    await fresh();
    const [opened] = await Promise.all([
        page.context().waitForEvent('page'),
        page.evaluate((address) => void window.open(address), url),
    ]);
    await opened.waitForLoadState('load');
    await Promise.all([opened.waitForEvent('close', { timeout: 10000 }), opened.click('#Image2')]);
    assert.equal(opened.isClosed(), true);
});

test('axe-core finds no violation at the start and after a full choice', async () => {
    await fresh();
    assert.deepEqual(await session.axe(), [], 'start');
    await click(FULL_CHOICE);
    assert.deepEqual(await session.axe(), [], 'full choice');
});

// The designed window's scale for a viewport, as the page computes it: it fits.
const scaleFor = (width, height) => Math.min(width / layout.clientWidth, height / layout.clientHeight);

async function resizeTo(width, height) {
    await page.setViewportSize({ width, height });
    await nextFrame();
    return page.evaluate(() => {
        const area = document.getElementById('Form1').getBoundingClientRect();
        const root = document.scrollingElement;
        return { width: area.width, height: area.height, scrollsX: root.scrollWidth > innerWidth };
    });
}

test('printed with the browser\'s default settings, the window looks as shown, on one page', async () => {
    await fresh();
    await click(['B00', 'B11', 'B23']); // thumbs of both kinds
    const screen = join(screenshotDir, 'page-chromium-before-print.png');
    await page.screenshot({ path: screen });
    const boxes = await page.evaluate(printedBoxes);
    assert.ok(boxes.some((b) => b.name === 'Image2') && boxes.some((b) => b.name === 'IMG2'));
    const printed = readPrinted(await page.pdf(), join(screenshotDir, 'page-chromium-printed.png'));
    assert.equal(printed.pages.length, 1);
    const window = { width: layout.clientWidth, height: layout.clientHeight };
    assert.deepEqual(printedAgainstScreen(printed.pages[0], readPng(screen), window, boxes), []);
    const captions = layout.records.filter((r) => r.kind === 'label' || r.kind === 'button').map((r) => r.caption);
    assert.deepEqual(missingWords(printed.text, captions), []);
    // Above the window, on paper only, a line for the name and the class, written in by hand.
    assert.match(printed.text.split('\n').find((line) => line.trim()), /^\s*Name:\s+Klasse:\s*$/);
    assert.equal(await page.evaluate(() => document.getElementById('name-line').checkVisibility()), false);
});

test('the focus ring shows once Tab is pressed: 2 pixels wide, 3:1 against the button', async () => {
    for (const [width, height] of [[1000, 589], [960, 566], [1920, 1080]]) {
        await page.setViewportSize({ width, height });
        await fresh();
        const clip = await page.evaluate(() => {
            const box = document.getElementById('B10').getBoundingClientRect();
            return { x: Math.floor(box.left), y: Math.floor(box.top), width: Math.ceil(box.width), height: Math.ceil(box.height) };
        });
        const shot = async (name) => {
            const path = join(screenshotDir, `page-chromium-${width}x${height}-B10-${name}.png`);
            await page.screenshot({ path, clip });
            return readPng(path);
        };
        const before = await shot('unfocused');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'B10');
        const widths = ringWidths(before, await shot('focused'));
        const scale = Math.min(width / layout.clientWidth, height / layout.clientHeight);
        assert.ok(Math.min(widths.left, widths.top) >= Math.floor(2 * Math.min(scale, 1)),
            `${width}x${height}: ring ${JSON.stringify(widths)}`);
    }
    await page.setViewportSize({ width: 1000, height: 589 });
});

// Smaller viewports show the touch arrangement (page_touch.test.mjs).
test('the designed window is scaled as a whole to the viewport', async () => {
    await fresh();
    const cases = [[1000, 589], [1920, 1080], [960, 700]];
    for (const [width, height] of cases) {
        const shown = await resizeTo(width, height);
        const scale = scaleFor(width, height);
        const round = (value) => Math.round(value * 10) / 10;
        assert.deepEqual(
            { width: round(shown.width), height: round(shown.height), scrolls: shown.scrollsX },
            { width: round(scale * layout.clientWidth), height: round(scale * layout.clientHeight), scrolls: false },
            `${width}x${height}`);
        await page.screenshot({ path: join(screenshotDir, `page-chromium-${width}x${height}.png`) });
    }
    const viewport = await page.getAttribute('meta[name="viewport"]', 'content');
    assert.doesNotMatch(viewport, /user-scalable|maximum-scale/, 'pinch zoom stays allowed');
});

// Chromium's own note when the closing picture asks to close a tab that the page may not close.
const REFUSED_CLOSE = 'console warning: Scripts may close only the windows that were opened by them.';

test('the page asked for nothing but itself and reported no problem', () => {
    assert.deepEqual([...new Set(session.requests)], [url]);
    assert.deepEqual(session.failures, []);
    assert.deepEqual(session.problems.filter((problem) => problem !== REFUSED_CLOSE), []);
});

test('nothing is stored', async () => {
    assert.deepEqual(await session.storage(), {
        cookies: [], localStorage: [], sessionStorage: [], indexedDB: [], cacheStorage: [], serviceWorkers: [],
    });
});
