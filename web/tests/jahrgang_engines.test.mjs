// The year group view in Firefox ESR (WebDriver BiDi) and WebKitGTK (WebKitWebDriver), opened
// from disk with #jahrgang: the example year group, dropped on the page and set on the file
// input, shows the command's report as a table; the switch; names that look like markup shown as
// text; the links to the window and back, clicked through the engine's own click; on a narrow
// viewport only the table scrolls sideways; no error or warning.
// Usage: node jahrgang_engines.test.mjs firefox|webkit PAGE.html EXAMPLE.csv REPORT.csv
//        SCREENSHOT_DIR
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { fileUrl } from './harness/chromium.mjs';
import { openInFirefox } from './harness/firefox_bidi.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import { openInWebKit } from './harness/webkit.mjs';
import {
    asCoordinatorsFile, bytesOf, handOverInPage, kLinesAboveHeader, movedDown, readReport, viewInPage,
} from './jahrgang_view.mjs';
import { pageReady } from './page_ready.mjs';

const [engine, pagePath, examplePath, reportPath, screenshotDir] = process.argv.slice(2);
const open = { firefox: openInFirefox, webkit: openInWebKit }[engine];
if (!open) throw new Error(`no harness for "${engine}"`);
const url = `${fileUrl(pagePath)}#jahrgang`;
const report = readReport(reportPath);
const example = bytesOf(examplePath);

let session;
const stopWatchdog = startWatchdog(150000, () => session?.close());
before(async () => {
    session = await open(url, { viewport: { width: 1280, height: 800 } });
});
after(async () => {
    try {
        await session?.close();
    } finally {
        stopWatchdog();
    }
});

// A new document each time (another query): loading the same address with its #jahrgang again
// would only move within the page.
let loads = 0;
async function fresh() {
    await session.open(url.replace('#', `?${++loads}#`));
    await session.evaluate(pageReady);
}

const shown = (id) => session.evaluate((i) => document.getElementById(i).getClientRects().length > 0, id);

test(`${engine}: the example year group, dropped and chosen, shows the command's report`, async () => {
    for (const how of ['drop', 'input']) {
        await fresh();
        assert.equal(await shown('jahrgang'), true);
        assert.equal(await shown('frame'), false);
        await session.evaluate(handOverInPage, { name: 'jahrgang-beispiel.csv', bytes: example, how });
        const view = await session.evaluate(viewInPage);
        assert.match(view.status, /30 Schülerinnen und Schüler: 17 erfüllen alle Regeln/, how);
        assert.deepEqual(view.head, report[0], how);
        assert.deepEqual(view.rows, report.slice(1), how);
        assert.equal(view.saveEnabled, true, how);
        assert.deepEqual(view.signs.map((sign) => sign.slice(0, 2)), ['"✓', '"✗'], how);
    }
    await session.click('jahrgang-open-only');
    assert.equal((await session.evaluate(viewInPage)).rows.length, 13);
    await session.screenshot(join(screenshotDir, `jahrgang-${engine}-1280x800.png`));
});

test(`${engine}: a coordinator's file with sep=, a title and PF1-style columns gives the same verdicts`, async () => {
    await fresh();
    const bytes = asCoordinatorsFile(example);
    await session.evaluate(handOverInPage, { name: 'kurswahl.csv', bytes, how: 'drop' });
    const view = await session.evaluate(viewInPage);
    assert.match(view.status, /30 Schülerinnen und Schüler: 17 erfüllen alle Regeln/);
    assert.match(view.status, /Die Zeilen 2 und 3 vor der Kopfzeile \(Zeile 4\) wurden übergangen\.$/);
    assert.deepEqual(view.head.slice(4, 10), ['PF1', 'PF2', '3. Prüfungsfach', 'Prüfungsfach 4',
        'P5 (mündl.)', 'Besondere Lernleistung']);
    assert.deepEqual(view.rows, movedDown(report.slice(1), kLinesAboveHeader));
});

test(`${engine}: names that look like markup are shown as text`, async () => {
    await fresh();
    const name = '<img src=x onerror="window.hacked=1">';
    const table = `Name;P1;P2;P3;P4;P5\n"${name.replaceAll('"', '""')}";Deu;Spr;Mat;Nat;Ges\n`;
    await session.evaluate(handOverInPage, { name: 'namen.csv', bytes: [...Buffer.from(table)], how: 'drop' });
    const view = await session.evaluate(viewInPage);
    assert.deepEqual(view.rows.map((row) => row[0]), [name]);
    assert.equal(view.markupInTable, 0);
    assert.equal(await session.evaluate(() => window.hacked ?? null), null);
});

test(`${engine}: the links lead from the view to the window and back`, async () => {
    await fresh();
    await session.click('jahrgang-back');
    assert.equal(await shown('jahrgang'), false);
    assert.equal(await shown('frame'), true);
    await session.click('jahrgang-link');
    assert.equal(await shown('jahrgang'), true);
    assert.equal(await shown('frame'), false);
});

test(`${engine}: on a narrow viewport only the table scrolls sideways`, async () => {
    const got = await session.setViewport(390, 844);
    await fresh();
    await session.evaluate(handOverInPage, { name: 'jahrgang-beispiel.csv', bytes: example, how: 'drop' });
    const widths = await session.evaluate(() => ({
        page: document.scrollingElement.scrollWidth,
        viewport: innerWidth,
        table: document.getElementById('jahrgang-scroll').scrollWidth,
        region: document.getElementById('jahrgang-scroll').clientWidth,
    }));
    assert.ok(widths.page <= widths.viewport, `the page scrolls sideways: ${JSON.stringify(widths)}`);
    assert.ok(widths.table > widths.region, 'the table scrolls in its region');
    await session.screenshot(join(screenshotDir, `jahrgang-${engine}-${got.width}x${got.height}.png`));
});

test(`${engine}: the pages reported no error or warning`, async () => {
    assert.deepEqual(await session.problems(), []);
});
