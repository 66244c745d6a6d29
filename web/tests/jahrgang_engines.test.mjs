// The year group view in Firefox ESR (WebDriver BiDi) and WebKitGTK (WebKitWebDriver), opened
// from disk with #jahrgang: the example year group, dropped on the page and set on the file
// input, shows the command's report as a table; the same under the headers schools write, the
// pupils identified as in the example (row headers, sort, group choice, paper); the switch; names that look like markup shown as
// text; the links to the window and back, clicked through the engine's own click; a year group
// of 1,000 keeping its bearings while its box scrolls, the filter's count; the rules for paper,
// and in Firefox the printout itself; on a narrow viewport only the table scrolls sideways; no
// error or warning.
// Usage: node jahrgang_engines.test.mjs firefox|webkit PAGE.html EXAMPLE.csv REPORT.csv
//        SCREENSHOT_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { fileUrl } from './harness/chromium.mjs';
import { openInFirefox } from './harness/firefox_bidi.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import { openInWebKit } from './harness/webkit.mjs';
import {
    asShown, bearingsInPage, bytesOf, handOverInPage, identityInPage, kHeaderVariants, largeYearGroup, onPaperInPage,
    printedRowsInPage, printoutProblems, pupilOfLargeYearGroup, readReport, rowHeadersInPage, settledInPage, variantReport,
    schoolYearGroup, viewInPage, worklistInPage,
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

// Chooses `value` in the select `id`, as the browser does after a choice in its list, and waits
// until every row shown is in the table.
async function choose(id, value) {
    await session.evaluate((i, v) => {
        const select = document.getElementById(i);
        select.value = v;
        select.dispatchEvent(new Event('change', { bubbles: true }));
    }, id, value);
    await session.evaluate(settledInPage);
}

test(`${engine}: the example year group, dropped and chosen, shows the command's report`, async () => {
    for (const how of ['drop', 'input']) {
        await fresh();
        assert.equal(await shown('jahrgang'), true);
        assert.equal(await shown('frame'), false);
        await session.evaluate(handOverInPage, { name: 'jahrgang-beispiel.csv', bytes: example, how });
        const view = await session.evaluate(viewInPage);
        assert.match(view.status, /30 Schülerinnen und Schüler: 17 erfüllen alle Regeln/, how);
        assert.deepEqual(view.head, ['Nachname', 'Vorname', 'Kurs', 'Ergebnis', ...report[0].slice(11, 18),
            ...report[0].slice(4, 10), 'kann ersetzen', 'Nr'], how);
        assert.deepEqual(view.rows, asShown(report, view.head).slice(1), how);
        assert.equal(view.saveEnabled, true, how);
        assert.deepEqual(view.signs.map((sign) => sign.slice(0, 2)), ['"✓', '"✗'], how);
    }
    for (const [value, rows] of [['error', 7], ['open', 6], ['rule-6', 4], ['all', 30]]) {
        await choose('jahrgang-result', value);
        assert.equal((await session.evaluate(viewInPage)).rows.length, rows, value);
    }
    await session.screenshot(join(screenshotDir, `jahrgang-${engine}-1280x800.png`));
});

for (const variant of kHeaderVariants) {
    test(`${engine}: ${variant.what}: the same verdicts, the pupils identified as in the example`, async () => {
        await fresh();
        await session.evaluate(handOverInPage, { name: variant.file, bytes: variant.bytes(example), how: 'drop' });
        const view = await session.evaluate(viewInPage);
        assert.match(view.status, /30 Schülerinnen und Schüler: 17 erfüllen alle Regeln, 6 mit offenen Regeln, 7 Zeilen mit Fehlern\./);
        assert.ok(view.status.endsWith(variant.skipped || 'Fehlern.'), view.status);
        const named = variantReport(report, variant);
        assert.deepEqual(view.head, ['Nachname', 'Vorname', 'Kurs', 'Ergebnis', ...named[0].slice(11, 18),
            ...variant.choice, 'kann ersetzen', 'Nr']);
        assert.deepEqual(view.rows, asShown(named, view.head).slice(1));
        const identity = await session.evaluate(identityInPage);
        assert.deepEqual(identity.rowHeaders, ['Albrecht', 'Lena', '12a']);
        assert.deepEqual(identity.sortable, ['Nachname', 'Vorname', 'Kurs']);
        assert.deepEqual([identity.group, identity.groups], ['Kurs: ', 4]);
        assert.deepEqual(identity.printed.head, ['Nachname', 'Vorname', 'Kurs', 'Ergebnis', 'P1', 'P2', 'P3', 'P4', 'P5', 'BLL',
            'kann ersetzen']);
        assert.deepEqual(identity.printed.first.slice(0, 3), ['Albrecht', 'Lena', '12a']);
    });
}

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

// All rows, and the rows with an error: of the 1,000 pupils 334 name an unknown P5, 143 an
// unknown P3, 48 of them both. On a laptop the table (with a remark and an e-mail address) is wider than its
// box and keeps its bearings while it scrolls; on a phone each pupil is a block of lines and
// nothing scrolls sideways.
const kLarge = [
    { width: 1280, height: 800, errors: false, count: '1.000 von 1.000 Zeilen gezeigt.', shown: 1000 },
    { width: 390, height: 844, errors: true, count: 'Fehler in der Datei: 429 von 1.000 Zeilen gezeigt.', shown: 429 },
];

test(`${engine}: a year group of 1,000 keeps its bearings: head on top, names at the left and heading the rows`, async () => {
    try {
        for (const { width, height, errors, count, shown } of kLarge) {
            const got = await session.setViewport(width, height);
            const size = `${got.width}x${got.height}`;
            await fresh();
            await session.evaluate(handOverInPage, { name: 'gross.csv', bytes: largeYearGroup(1000, { wide: true }), how: 'drop' });
            if (errors) await choose('jahrgang-result', 'error');
            await session.evaluate(settledInPage);
            assert.equal(await session.evaluate(() => document.getElementById('jahrgang-count').textContent), count, size);
            const headers = await session.evaluate(rowHeadersInPage);
            assert.equal(headers.length, shown, `rows in the table at ${size}`);
            const wrong = headers.filter(({ number, scoped, roles }) => {
                const pupil = pupilOfLargeYearGroup(Number(number));
                return JSON.stringify(scoped) !== JSON.stringify(pupil) || JSON.stringify(roles) !== JSON.stringify(pupil);
            });
            assert.deepEqual(wrong.slice(0, 3), [], `${wrong.length} rows headed by other cells than the pupil's`);
            if (width < 600) {
                const widths = await session.evaluate(() => ({
                    page: document.scrollingElement.scrollWidth,
                    box: document.getElementById('jahrgang-scroll').scrollWidth - document.getElementById('jahrgang-scroll').clientWidth,
                }));
                assert.ok(widths.page <= got.width && widths.box <= 0, `${size}: ${JSON.stringify(widths)}`);
                await session.evaluate(() => document.getElementById('jahrgang-count').scrollIntoView());
                await session.screenshot(join(screenshotDir, `jahrgang-${engine}-1000-${size}.png`));
                continue;
            }

            const seen = await session.evaluate(bearingsInPage);
            const where = `${size}: ${JSON.stringify(seen)}`;
            assert.ok(seen.boxHeight <= seen.viewport, `the box is taller than the window: ${where}`);
            assert.ok(seen.scrolled.top > 1000 && seen.scrolled.left > 100, `the box scrolled: ${where}`);
            assert.ok(Math.abs(seen.headTop) <= 1, `the head stays on top: ${where}`);
            // The surname column stays where it was, head and rows; the choice moves under it.
            assert.ok(Math.abs(seen.after.name.left - seen.before.name.left) <= 1, `the names stay at the left: ${where}`);
            assert.ok(seen.after.name.right < 0.6 * got.width, `the names stay at the left: ${where}`);
            assert.ok(Math.abs(seen.before.p1.left - seen.after.p1.left - seen.scrolled.left) <= 1, `P1 scrolls: ${where}`);
            assert.equal(seen.atHead?.text, 'Nachname', `seen at the top of the names' column: ${where}`);
            assert.match(seen.atFirstRow?.text ?? '', /^Nachname\d+$/, `seen below the head: ${where}`);
            assert.equal(seen.atFirstRow.role, 'rowheader', where);
            assert.ok(Math.abs(seen.atFirstRow.left - seen.before.name.left) <= 1, `the row's name under its head: ${where}`);
            const number = Number(seen.atFirstRow.text.slice('Nachname'.length));
            assert.ok(number > 100, `a row from the middle: ${where}`);
            assert.equal(await session.evaluate(() => [...document.querySelectorAll('#jahrgang-table tbody tr')]
                .filter((row) => row.getClientRects().length > 0).length), shown, `rows shown at ${size}`);
            await session.screenshot(join(screenshotDir, `jahrgang-${engine}-1000-${size}.png`));
        }
    } finally {
        await session.setViewport(1280, 800);
    }
});

// The page's rules for paper, in force in place of those for the screen, on the width of an A4
// page turned sideways less its margins (277 mm): the table a plain table within the page's
// width, its head a header group (repeated on each page), nothing sticky or cut off by a
// scrolling box, every error text within its cell, long ones wrapped; the switch applies.
// This is all WebKit can show: WebKitWebDriver answers the W3C Print Page command with
// "unknown command" and emulates no print media, so WebKit's real printout (pages, page size,
// the head repeated) is not checked. Firefox prints too: see the next test.
test(`${engine}: the rules for paper lay the table out on the page's width`, async () => {
    try {
        await session.setViewport(1047, 740);
        await fresh();
        await session.evaluate(handOverInPage, { name: 'gross.csv', bytes: largeYearGroup(80), how: 'drop' });
        await choose('jahrgang-result', 'error');
        const paper = await session.evaluate(onPaperInPage);
        const where = JSON.stringify(paper);
        assert.deepEqual(paper.hidden, ['to-jahrgang', 'jahrgang-drop', 'jahrgang-controls', 'frame'], where);
        assert.deepEqual(paper.shown, ['jahrgang-status', 'jahrgang-count'], where);
        assert.deepEqual({ ...paper.box, ...paper.table, head: paper.head, positions: paper.positions }, {
            overflow: 'visible', maxHeight: 'none', display: 'table', layout: 'auto',
            head: { display: 'table-header-group', position: 'static' }, positions: ['static'],
        }, where);
        assert.deepEqual(paper.rows, ['table-row avoid'], where);
        assert.ok(paper.bodies.every((body) => /^table-row-group( visible)?$/.test(body)), where);
        assert.ok(paper.page.scrollWidth <= paper.page.width && paper.tableFits, `wider than the page: ${where}`);
        assert.deepEqual(paper.headCells, [], where);
        assert.equal(paper.shownRows, 34, 'the switch applies');  // of 80: 27 with an unknown P5, 11 with an unknown P3, 4 both
        assert.deepEqual(paper.errorsCut, [], where);
        assert.ok(paper.errors > 0 && paper.errorsWrapped > 0, `long error texts wrap: ${where}`);
    } finally {
        await session.setViewport(1280, 800);
    }
});

// Printed as the browser's default settings print (no background graphics), read back as text:
// see printoutProblems. Page 1 is kept as a picture for looking at.
test(`${engine}: the printout: a title line and the summary on top, the worklist's columns, whole error texts, head on each page, filter applied`,
    { skip: engine === 'webkit' && 'WebKitWebDriver cannot print (see above)' }, async () => {
        await fresh();
        await session.evaluate(handOverInPage, { name: 'gross.csv', bytes: largeYearGroup(240), how: 'drop' });
        await choose('jahrgang-result', 'error');
        const rows = await session.evaluate(printedRowsInPage);
        assert.ok(rows.length > 34 && rows.length < 240, `${rows.length} rows with an error`);
        const pdfPath = join(screenshotDir, `jahrgang-${engine}-print.pdf`);
        writeFileSync(pdfPath, await session.pdf());
        const info = execFileSync('pdfinfo', [pdfPath], { encoding: 'utf8', timeout: 30000 });
        const [, width, height] = /Page size:\s+([\d.]+) x ([\d.]+)/.exec(info);
        assert.ok(Math.abs(width - 842) <= 1 && Math.abs(height - 595) <= 1, `A4 landscape: ${width} x ${height}`);
        const text = execFileSync('pdftotext', ['-layout', pdfPath, '-'], { encoding: 'utf8', timeout: 30000 });
        assert.deepEqual(printoutProblems(text, 240, rows), []);
        execFileSync('pdftoppm', ['-png', '-r', '70', '-f', '1', '-l', '1', pdfPath, join(screenshotDir, `jahrgang-${engine}-print`)],
            { timeout: 30000 });
    });

test(`${engine}: on a narrow viewport nothing scrolls sideways; the sort and the group choice`, async () => {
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
    assert.ok(widths.table <= widths.region, `the table scrolls sideways: ${JSON.stringify(widths)}`);
    await session.screenshot(join(screenshotDir, `jahrgang-${engine}-${got.width}x${got.height}.png`));
    await session.setViewport(1280, 800);
    // A click on a name's head sorts by it, another the other way; the group choice keeps one
    // course (the example's column Kurs).
    const order = async () => (await session.evaluate(settledInPage), session.evaluate(() => ({
        names: [...document.querySelectorAll('#jahrgang-table tbody tr')].map((row) => row.cells[0].textContent),
        sort: document.querySelector('#jahrgang-table thead th').getAttribute('aria-sort'),
        count: document.getElementById('jahrgang-count').textContent,
    })));
    await session.evaluate(() => document.querySelector('#jahrgang-table thead button').click());
    const up = await order();
    assert.equal(up.sort, 'ascending');
    assert.deepEqual(up.names.slice(0, 3), ['Albrecht', 'Bäcker', 'Braun']);
    await session.evaluate(() => document.querySelector('#jahrgang-table thead button').click());
    assert.deepEqual((await order()).names.slice(0, 2), ['Zimmermann', 'Wolf']);
    await choose('jahrgang-group-1', '12a');
    assert.equal((await order()).count, 'Kurs 12a: 10 von 30 Zeilen gezeigt.');
});

// A school's file with long heads („1. Prüfungsfach“), long names and subjects written out, as a
// coordinator opens it on a laptop: each row's name, result and seven signs in view, the first
// rows on the first screen, no word broken; a tutor group and one open rule chosen.
test(`${engine}: a school's file on a laptop: name, result and every sign in view; filtered by tutor and by a rule`, async () => {
    try {
        for (const [width, height] of [[1280, 800], [1366, 768]]) {
            const got = await session.setViewport(width, height);
            const size = `${got.width}x${got.height}`;
            await fresh();
            await session.evaluate(handOverInPage, { name: 'schule.csv', bytes: schoolYearGroup(118), how: 'drop' });
            const seen = await session.evaluate(worklistInPage);
            assert.deepEqual(seen.ruleBeyond, [], `${size}: ${JSON.stringify(seen)}`);
            assert.ok(seen.firstRows >= 5, `${size}: ${JSON.stringify(seen)}`);
            assert.deepEqual(seen.broken, [], size);
            assert.ok(seen.bar && seen.pageWidth <= 0, `${size}: ${JSON.stringify(seen)}`);
            await session.screenshot(join(screenshotDir, `jahrgang-${engine}-schule-${size}.png`));
        }
        const tutor = 'Hr. Wöhler';
        await choose('jahrgang-group-2', tutor);
        await choose('jahrgang-result', 'rule-6');
        await session.evaluate(settledInPage);
        const count = await session.evaluate(() => document.getElementById('jahrgang-count').textContent);
        const tutors = await session.evaluate(() => [...document.querySelectorAll('#jahrgang-table tbody tr')]
            .map((row) => [row.querySelector('td.other:nth-last-child(3)')?.textContent, row.cells[9].className]));
        assert.equal(count, `Tutor ${tutor}, Regel 6 offen: 4 von 118 Zeilen gezeigt.`);
        assert.deepEqual(tutors, Array(4).fill([tutor, 'nein']));
    } finally {
        await session.setViewport(1280, 800);
    }
});

test(`${engine}: the pages reported no error or warning`, async () => {
    assert.deepEqual(await session.problems(), []);
});
