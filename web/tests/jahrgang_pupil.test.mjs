// From the year group to planning and counselling, in Chromium, Firefox ESR and WebKitGTK: the
// example year group's table "Prüfungen je Fach" is the command's --faecher table; and each
// pupil's "im Fenster zeigen" (clicked through the engine's own click) shows the window with the
// state that clicking the same choice into a fresh window gives, the row's verdicts and hints,
// and a line naming the pupil; "Zurück zur Liste" and the browser's back button return to the
// list as it was, the focus on that pupil's button. Screenshots of a pupil's window at 1280x800
// and 390x844.
// Usage: node jahrgang_pupil.test.mjs chromium|firefox|webkit PAGE.html EXAMPLE.csv SUBJECTS.csv
//        SCREENSHOT_DIR
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { fileUrl, openInChromium } from './harness/chromium.mjs';
import { openInFirefox } from './harness/firefox_bidi.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import { openInWebKit } from './harness/webkit.mjs';
import { bytesOf, handOverInPage, readReport, viewInPage } from './jahrgang_view.mjs';
import { pageReady } from './page_ready.mjs';
import { seen } from './seen.mjs';

const [engine, pagePath, examplePath, subjectsPath, screenshotDir] = process.argv.slice(2);

// Chromium's session (playwright) with the small interface of the other engines' harnesses.
async function openChromium(url, { viewport }) {
    const session = await openInChromium(url, { viewport });
    const page = session.page;
    return {
        open: (address) => page.goto(address, { waitUntil: 'load' }),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        click: (id) => page.click(`#${id}`),
        screenshot: (path) => page.screenshot({ path }),
        setViewport: (width, height) => page.setViewportSize({ width, height }),
        problems: async () => [...session.problems],
        requests: () => session.requests,
        close: () => session.close(),
    };
}

const open = { chromium: openChromium, firefox: openInFirefox, webkit: openInWebKit }[engine];
if (!open) throw new Error(`no harness for "${engine}"`);
const url = fileUrl(pagePath);
const example = [...bytesOf(examplePath)];

let session;
const stopWatchdog = startWatchdog(170000, () => session?.close());
before(async () => {
    session = await open(`${url}#jahrgang`, { viewport: { width: 1280, height: 800 } });
});
after(async () => {
    try {
        await session?.close();
    } finally {
        stopWatchdog();
    }
});

// A new document each time (another query), at the address ending `hash`.
let loads = 0;
async function fresh(hash) {
    await session.open(`${url}?${++loads}${hash}`);
    await session.evaluate(pageReady);
}

// Clicks a button of the table's rows: scrolled into view in the table's box first, which
// WebKitGTK's WebDriver does not do for a box that scrolls sideways. There the box's overlay
// scroll bar may lie over the middle of the last row's button, which WebDriver then refuses to
// click: that button is clicked in the page.
async function clickInTable(id) {
    await session.evaluate((i) => new Promise((resolve) => {
        document.getElementById(i).scrollIntoView({ block: 'center', inline: 'center' });
        requestAnimationFrame(() => requestAnimationFrame(resolve));
    }), id);
    try {
        await session.click(id);
    } catch (error) {
        if (engine !== 'webkit' || !/not interactable/.test(error.message)) throw error;
        await session.evaluate((i) => document.getElementById(i).click(), id);
    }
}

async function readExample() {
    await fresh('#jahrgang');
    await session.evaluate(handOverInPage, { name: 'jahrgang-beispiel.csv', bytes: example, how: 'input' });
}

// Runs in the page: waits (up to 2 s) until the address ends in `hash` and the page has followed
// it (the pupil's line shown exactly at #fenster, the focus moved from the body and, away from
// #fenster, from the line); then what shows and where the focus is.
async function placeInPage(hash) {
    const line = document.getElementById('pupil-line');
    const showing = (id) => document.getElementById(id).getClientRects().length > 0;
    // The address alone is not enough: the page answers it in its hashchange, which may come later.
    const followed = () => location.hash === hash && document.activeElement !== document.body
        && (hash === '#fenster') === !line.hidden && (hash === '#fenster' || document.activeElement !== line)
        && (hash === '#jahrgang') === showing('jahrgang');
    for (let t = 0; t < 100 && !followed(); ++t) {
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return {
        hash: location.hash,
        view: showing('jahrgang'),
        window: showing('frame'),
        line: showing('pupil-line') ? document.getElementById('pupil-named').textContent : null,
        focus: document.activeElement.id,
    };
}

// Runs in the page: the table "Prüfungen je Fach" as rows of cells, a group heading over the
// first of its columns (as the CSV writes it), and its caption.
function subjectsInPage() {
    const table = document.getElementById('jahrgang-subjects-table');
    const rows = [...table.rows].map((row) => [...row.cells].flatMap((cell) =>
        [cell.textContent, ...Array(cell.colSpan - 1).fill('')]));
    return { caption: [...table.caption.childNodes].map((n) => n.textContent), rows };
}

// Runs in the page: each row with "im Fenster zeigen": its button's id and name, the rules it
// meets (numbered from 1, by the verdict cells' words) and its hints (the cell after the button's).
function pupilsInPage() {
    const heads = [...document.querySelectorAll('#jahrgang-table thead th')];
    const choices = heads.flatMap((cell, i) => (cell.className === 'choice' ? [i] : []));
    return [...document.querySelectorAll('#jahrgang-table .pupil-open')].map((button) => {
        const row = button.closest('tr');
        const verdicts = [...row.querySelectorAll('td.ja, td.nein')];
        return {
            id: button.id,
            kind: row.className,
            name: button.getAttribute('aria-label'),
            names: [...row.querySelectorAll('th')].map((cell) => cell.textContent),
            met: verdicts.flatMap((cell, i) => (cell.className === 'ja' ? [i + 1] : [])),
            hints: row.querySelector('td.window').nextElementSibling.textContent,
            choice: choices.filter((i) => row.cells[i].textContent.trim())
                .map((i) => `${heads[i].textContent} ${row.cells[i].textContent.trim()}`).join(', '),
        };
    });
}

test(`${engine}: the example's exams per subject are the command's --faecher table`, async () => {
    await readExample();
    const csv = readReport(subjectsPath);
    const { caption, rows } = await session.evaluate(subjectsInPage);
    const note = csv.at(-1)[0];
    assert.deepEqual(caption, ['Prüfungen je Fach', note]);
    assert.equal(note, 'Gezählt: 23 Zeilen ohne Fehler, nicht gezählt: 7 Zeilen mit Fehlern.');
    assert.equal(csv[0][0], 'Prüfungen je Fach');
    assert.deepEqual(rows, [['', ...csv[0].slice(1)], ...csv.slice(1, -2)]);
    assert.deepEqual(rows.at(-1), ['Summe', '23', '22', '22', '21', '20', '5', '113']);
});

// The window's state after "im Fenster zeigen", against a fresh window into which the pressed
// choice buttons are clicked in the order a pupil clicks them (P1 to P5, then the BLL).
test(`${engine}: each pupil in the window as if the choice were clicked in; back to the list as it was`, async () => {
    await readExample();
    const pupils = await session.evaluate(pupilsInPage);
    assert.equal(pupils.length, 23, 'one per line without an error');
    const states = [];
    for (const [i, pupil] of pupils.entries()) {
        assert.equal(pupil.name, `im Fenster zeigen: ${pupil.names.join(', ')}`);
        // A pupil with an open rule from the list of those only: the filter stays as it was.
        await session.evaluate((value) => {
            const result = document.getElementById('jahrgang-result');
            if (result.value !== value) {
                result.value = value;
                result.dispatchEvent(new Event('change', { bubbles: true }));
            }
        }, pupil.kind === 'open' ? 'open' : 'all');
        const before = await session.evaluate(viewInPage);
        await clickInTable(pupil.id);
        const place = await session.evaluate(placeInPage, '#fenster');
        assert.deepEqual(place, {
            hash: '#fenster', view: false, window: true, focus: 'pupil-line',
            line: `Im Fenster: die Wahl von ${pupil.names.join(', ')} aus „jahrgang-beispiel.csv“ (${pupil.choice}). `
                + 'Was hier geklickt wird, ändert die Tabelle nicht.',
        });
        const state = await seen(session.evaluate.bind(session));
        assert.deepEqual(state.met, pupil.met, pupil.name);
        // The row names what the BLL may replace by the pupil's subjects in P3 and P4, the window
        // by its captions: as many of them.
        const named = pupil.hints ? pupil.hints.split(/, | oder /) : [];
        assert.equal(state.hints.filter(Boolean).length, named.length, pupil.name);
        assert.ok(named.every((entry) => /^\S.* \(P[34]\)$/.test(entry)), pupil.hints);
        assert.deepEqual(state.notOneOfPair, []);
        states.push(state);
        if (i % 3 === 2) {
            await session.evaluate(() => history.back());
        } else {
            await session.click('pupil-back');
        }
        assert.deepEqual(await session.evaluate(placeInPage, '#jahrgang'),
            { hash: '#jahrgang', view: true, window: false, line: null, focus: pupil.id });
        assert.deepEqual(await session.evaluate(viewInPage), before, 'the list as it was');
    }
    // Against clicking: every pupil in Chromium, a few of each kind in the other engines.
    const checked = engine === 'chromium' ? states : states.filter((_, i) => i % 4 === 0 || states[i].hints.some(Boolean));
    for (const state of checked) {
        await fresh('');
        for (const id of state.pressed.filter((name) => /^B[0-5]\d$/.test(name))) await session.click(id);
        assert.deepEqual(await seen(session.evaluate.bind(session)), state);
    }
    assert.deepEqual(await session.problems(), []);
    if (session.requests) assert.ok(session.requests().every((address) => address.startsWith(url)), 'nothing sent');
});

test(`${engine}: the window works as always; the list keeps the file's choice`, async () => {
    await readExample();
    const before = await session.evaluate(viewInPage);
    const [first] = await session.evaluate(pupilsInPage);
    await clickInTable(first.id);
    await session.evaluate(placeInPage, '#fenster');
    await session.click('B46');  // P5: Geschichte
    const state = await seen(session.evaluate.bind(session));
    assert.ok(state.pressed.includes('B46'));
    await session.click('pupil-back');
    await session.evaluate(placeInPage, '#jahrgang');
    assert.deepEqual(await session.evaluate(viewInPage), before);
    // The view's link to the window shows it without the pupil's line.
    await session.click('jahrgang-back');
    assert.deepEqual(await session.evaluate(placeInPage, ''),
        { hash: '', view: false, window: true, line: null, focus: 'Label1' });
});

test(`${engine}: a pupil's window at 1280x800 and 390x844, the screen choosing the arrangement`, async () => {
    for (const [width, height] of [[1280, 800], [390, 844]]) {
        await session.setViewport(width, height);
        await readExample();
        const pupils = await session.evaluate(pupilsInPage);
        const pupil = pupils.find((p) => p.hints) ?? pupils[0];
        await clickInTable(pupil.id);
        await session.evaluate(placeInPage, '#fenster');
        const state = await seen(session.evaluate.bind(session));
        assert.deepEqual(state.met, pupil.met);
        await session.screenshot(join(screenshotDir, `jahrgang-pupil-${engine}-${width}x${height}.png`));
    }
    await session.setViewport(1280, 800);
});
