// The year group view in headless Chromium, opened from disk: #jahrgang and the link below the
// window lead there and back, the window unchanged; the example year group, chosen with the file
// input, shows the command's report as a table and "Bericht speichern" saves exactly the
// command's report; the switch; a dropped file; names that look like markup or a formula shown
// as text and saved harmless; files that are no table, a file gone before it is read, a file
// chosen while another is read; nothing sent, nothing stored; the keyboard; axe-core on a desktop
// and on a phone, where the page does not scroll sideways; printing on A4 landscape with the
// table's head on every page, long lists in blocks of 500 rows; files of more lines than a year
// group has, one of them with a class of its own on every line.
// Usage: node jahrgang_chromium.test.mjs PAGE.html EXAMPLE.csv REPORT.csv SCREENSHOT_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, unlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { fileUrl, openInChromium } from './harness/chromium.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import {
    asShown, bytesOf, classPerLine, handOverInPage, identityInPage, kHeaderVariants, largeYearGroup, printedRowsInPage,
    printoutProblems, readReport, schoolExport, schoolYearGroup, settledInPage, variantReport, viewInPage, worklistInPage,
} from './jahrgang_view.mjs';
import { pageReady } from './page_ready.mjs';

const [pagePath, examplePath, reportPath, screenshotDir] = process.argv.slice(2);
const url = fileUrl(pagePath);
const AXE_RULES = { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] } };
const encode = (text) => [...Buffer.from(text, 'utf8')];

// A tool that reads a printout back (pdftotext, pdftoppm) is ended after this long, so that a
// tool that hangs fails its test and cannot outlast the watchdog.
const kToolMs = 30000;

const sessions = new Set();
const stopWatchdog = startWatchdog(240000, () => Promise.all([...sessions].map((s) => s.close())));
after(async () => {
    await Promise.all([...sessions].map((s) => s.close()));
    stopWatchdog();
});

// Runs body(session) on the page (with the given address ending) in a new browser of the given
// size, touch and mobile for a phone; closes it in every case.
async function withPage({ width = 1280, height = 800, phone = false, hash = '#jahrgang' }, body) {
    const session = await openInChromium(url + hash, { viewport: { width, height }, hasTouch: phone, isMobile: phone });
    sessions.add(session);
    try {
        await session.page.evaluate(pageReady);
        return await body(session, session.page);
    } finally {
        sessions.delete(session);
        await session.close();
    }
}

const shown = (page, selector) => page.evaluate((s) => document.querySelector(s).checkVisibility(), selector);
const handOver = (page, name, bytes, how = 'drop') => page.evaluate(handOverInPage, { name, bytes, how });

test('the link below the window leads to the view and back; the window stays as it was', async () => {
    await withPage({ hash: '' }, async (session, page) => {
        assert.equal(await shown(page, '#jahrgang'), false);
        assert.equal(await shown(page, '#jahrgang-link'), true, 'the link is seen beside the window');
        assert.equal(await page.evaluate(() => document.querySelector('#Form1 #to-jahrgang')), null);
        await page.click('#B00');
        const window = await page.evaluate(() => document.getElementById('frame').outerHTML);
        // The focus moves when the page has taken the new address (hashchange), which may come
        // a moment after the click or key that followed the link.
        const focused = async () => {
            await page.waitForFunction(() => document.activeElement !== document.body, null, { timeout: 2000 })
                .catch(() => {});
            return page.evaluate(() => document.activeElement.id);
        };
        await page.click('#jahrgang-link');
        assert.equal(await shown(page, '#jahrgang'), true);
        assert.equal(await shown(page, '#frame'), false);
        assert.equal(await focused(), 'jahrgang-title', 'the focus is on the view\'s heading');
        await page.click('#jahrgang-back');
        assert.equal(await shown(page, '#jahrgang'), false);
        assert.equal(await focused(), 'Label1', 'the focus is on the window\'s title');
        await page.keyboard.press('Enter');
        await page.focus('#jahrgang-link');
        await page.keyboard.press('Enter');
        assert.equal(await focused(), 'jahrgang-title', 'also when the link is followed with the keyboard');
        await page.focus('#jahrgang-back');
        await page.keyboard.press('Enter');
        assert.equal(await focused(), 'Label1');
        await page.evaluate(() => document.activeElement.blur());
        assert.equal(await page.evaluate(() => document.getElementById('frame').outerHTML), window);
        assert.equal(await page.getAttribute('#B00', 'aria-pressed'), 'true');
    });
});

test('the example year group shows the command\'s report as a table, and saves it byte for byte', async () => {
    await withPage({}, async (session, page) => {
        const read = page.evaluate(() => new Promise((resolve, reject) => {
            const timer = setTimeout(() => reject(new Error(
                'the view did not say that it has read the chosen file (the event jahrgang-read) within 60 s')), 60000);
            document.getElementById('jahrgang').addEventListener('jahrgang-read', () => {
                clearTimeout(timer);
                resolve();
            }, { once: true });
        }));
        await page.setInputFiles('#jahrgang-file', examplePath);
        await read;
        const report = readReport(reportPath);
        const view = await page.evaluate(viewInPage);
        assert.equal(view.status, '„jahrgang-beispiel.csv“: 30 Schülerinnen und Schüler: 17 erfüllen alle Regeln, '
            + '6 mit offenen Regeln, 7 Zeilen mit Fehlern.');
        // The identifying columns first, then the result, the rules, the choice, the hints and
        // the running number; the error is in the result.
        assert.deepEqual(view.head, ['Nachname', 'Vorname', 'Kurs', 'Ergebnis', ...report[0].slice(11, 18),
            'P1', 'P2', 'P3', 'P4', 'P5', 'BLL', 'kann ersetzen', 'Nr']);
        assert.deepEqual(view.rows, asShown(report, view.head).slice(1));
        assert.deepEqual(view.kinds.filter((kind) => kind === 'error').length, 7);
        // Each verdict shows its sign in place of its word; screen readers hear the word alone.
        assert.deepEqual(view.signs, ['"✓" / ""', '"✗" / ""']);
        const row5 = page.getByRole('row', { name: /^Engel Mia 12c/ });
        assert.equal(await row5.getByRole('cell', { name: 'nein', exact: true }).count(), 2);
        assert.equal(await row5.getByRole('cell', { name: 'ja', exact: true }).count(), 5);
        await page.screenshot({ path: join(screenshotDir, 'jahrgang-chromium-1280x800.png') });

        const [download] = await Promise.all([page.waitForEvent('download'), page.click('#jahrgang-save')]);
        assert.equal(download.suggestedFilename(), 'jahrgang-beispiel-bericht.csv');
        assert.deepEqual(readFileSync(await download.path()), readFileSync(reportPath));

        // By result: the rows with an error, with a rule open, with one rule open; then all.
        for (const [value, rows, kind] of [['error', 7, 'error'], ['open', 6, 'open'], ['rule-6', 4, 'open'], ['all', 30]]) {
            await page.selectOption('#jahrgang-result', value);
            const shown = await page.evaluate(viewInPage);
            assert.equal(shown.rows.length, rows, value);
            if (kind)
                assert.ok(shown.kinds.every((k) => k === kind), value);
        }

        assert.deepEqual([...new Set(session.requests)], [url],
            'nothing but the page itself was asked for');
        assert.deepEqual(session.failures, []);
        assert.deepEqual(session.problems, []);
        assert.deepEqual(await session.storage(), {
            cookies: [], localStorage: [], sessionStorage: [], indexedDB: [], cacheStorage: [], serviceWorkers: [],
        });
    });
});

for (const variant of kHeaderVariants) {
    test(`${variant.what}: the same verdicts, the pupils identified as in the example`, async () => {
        await withPage({}, async (session, page) => {
            await handOver(page, variant.file, variant.bytes(bytesOf(examplePath)));
            const view = await page.evaluate(viewInPage);
            assert.equal(view.status, `„${variant.file}“: 30 Schülerinnen und Schüler: 17 erfüllen alle Regeln, `
                + `6 mit offenen Regeln, 7 Zeilen mit Fehlern.${variant.skipped ? ` ${variant.skipped}` : ''}`);
            const report = variantReport(readReport(reportPath), variant);
            assert.deepEqual(view.head, ['Nachname', 'Vorname', 'Kurs', 'Ergebnis', ...report[0].slice(11, 18),
                ...variant.choice, 'kann ersetzen', 'Nr']);
            assert.deepEqual(view.rows, asShown(report, view.head).slice(1));
            const identity = await page.evaluate(identityInPage);
            assert.deepEqual(identity, {
                rowHeaders: ['Albrecht', 'Lena', '12a'], sortable: ['Nachname', 'Vorname', 'Kurs'], group: 'Kurs: ',
                groups: 4, printed: {
                    // The choice under its slots on paper too, what the BLL may replace after it.
                    head: ['Nachname', 'Vorname', 'Kurs', 'Ergebnis', 'P1', 'P2', 'P3', 'P4', 'P5', 'BLL', 'kann ersetzen'],
                    first: ['Albrecht', 'Lena', '12a', 'alle Regeln erfüllt', 'Deutsch', 'Englisch', 'Mathematik',
                        'Biologie', 'Geschichte', '', ''],
                },
            });
            const [download] = await Promise.all([page.waitForEvent('download'), page.click('#jahrgang-save')]);
            assert.deepEqual(readReport(await download.path())[0].slice(0, 11), ['Nr', 'Nachname', 'Vorname', 'Kurs',
                ...variant.choice, 'Ergebnis']);
        });
    });
}

test('names that look like markup or a formula are shown as text and saved harmless', async () => {
    await withPage({}, async (session, page) => {
        let dialogs = 0;
        page.on('dialog', (dialog) => {
            ++dialogs;
            dialog.dismiss();
        });
        const names = ['<img src=x onerror=alert(1)>', '=HYPERLINK("http://example.org";"x")', '<script>window.hacked=1</script>'];
        const table = `Name;P1;P2;P3;P4;P5\n${names.map((n) => `"${n.replaceAll('"', '""')}";Deu;Spr;Mat;Nat;Ges`).join('\n')}\n`;
        await handOver(page, 'namen.csv', encode(table));
        const view = await page.evaluate(viewInPage);
        assert.deepEqual(view.rows.map((row) => row[0]), names);
        assert.equal(view.markupInTable, 0);
        assert.equal(dialogs, 0);
        assert.equal(await page.evaluate(() => window.hacked), undefined);
        const [download] = await Promise.all([page.waitForEvent('download'), page.click('#jahrgang-save')]);
        const saved = readFileSync(await download.path(), 'utf8');
        assert.match(saved, /\r\n"'=HYPERLINK\(""http:\/\/example\.org"";""x""\)";Deu;/);
    });
});

test('a file that is no table says why; a dropped file replaces it', async () => {
    await withPage({}, async (session, page) => {
        const cases = [
            ['leer.csv', [], 'Die Datei ist leer: Sie hat keine Kopfzeile mit den Spalten P1 bis P5.'],
            ['mappe.xlsx', [0x50, 0x4b, 3, 4, 20, 0, 0, 0], 'Die Datei ist eine Arbeitsmappe (xlsx, ods oder xls), keine '
                + 'Textdatei. Bitte im Tabellenprogramm als CSV speichern.'],
            ['namen.csv', encode('Name;Klasse\nAnna;12a\n'), 'Die Datei hat keine Kopfzeile: Keine ihrer Zeilen nennt '
                + 'die Spalten P1 bis P5. Die erste nicht leere Zeile (Zeile 1): „Name;Klasse“. Eine Kopfzeile nennt '
                + 'die Spalten „P1“ bis „P5“ (auch „PF1“, „1. Prüfungsfach“, „Prüfungsfach 1“, …) oder „1“ bis „5“ '
                + 'unter einer Zeile, die über ihnen „Prüfungsfächer“ nennt; alle Namen zeigt „abiturwahl-jahrgang --namen“.'],
        ];
        for (const [name, bytes, reason] of cases) {
            await handOver(page, name, bytes);
            const view = await page.evaluate(viewInPage);
            assert.equal(view.error, `„${name}“ lässt sich nicht als Tabelle lesen: ${reason}`);
            assert.equal(view.tableShown, false);
            assert.equal(view.saveEnabled, false);
        }
        await handOver(page, 'jahrgang-beispiel.csv', bytesOf(examplePath), 'input');
        const view = await page.evaluate(viewInPage);
        assert.equal(view.error, '');
        assert.equal(view.rows.length, 30);
        assert.equal(view.saveEnabled, true);
    });
});

// A file on disk, in a folder of its own that is removed after body(path).
async function withFile(name, text, body) {
    const folder = mkdtempSync(join(tmpdir(), 'abiturwahl-jahrgang-'));
    try {
        const path = join(folder, name);
        writeFileSync(path, text);
        return await body(path);
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The file input's next file, kept in the page (window.keptFile) instead of read: it is handed
// over later by a drop.
const keepNextChosenFile = () => document.getElementById('jahrgang-file').addEventListener('change', (event) => {
    window.keptFile = event.target.files[0];
    event.stopImmediatePropagation();
}, { capture: true, once: true });

test('a file gone before it is read (a USB stick pulled) cannot be read, and says so', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'jahrgang-beispiel.csv', bytesOf(examplePath));
        await withFile('weg.csv', classPerLine(10), async (path) => {
            await page.evaluate(keepNextChosenFile);
            await page.setInputFiles('#jahrgang-file', path);
            await page.waitForFunction(() => window.keptFile);
            unlinkSync(path);
        });
        await page.evaluate(() => {
            const data = new DataTransfer();
            data.items.add(window.keptFile);
            for (const type of ['dragenter', 'dragover', 'drop']) {
                document.getElementById('jahrgang-title')
                    .dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
            }
        });
        await page.waitForFunction(() => !document.getElementById('jahrgang-error').hidden);
        const view = await page.evaluate(viewInPage);
        assert.equal(view.error, '„weg.csv“ lässt sich nicht als Tabelle lesen: Die Datei lässt sich nicht lesen.');
        assert.deepEqual([view.status, view.tableShown, view.saveEnabled], ['', false, false], 'the last file\'s table is gone');
        assert.deepEqual(session.problems, []);
    });
});

test('a file chosen while another is being read: the other stops, only the newer one shows', async () => {
    await withPage({}, async (session, page) => {
        await withFile('gross.csv', classPerLine(300000), async (path) => {
            await page.setInputFiles('#jahrgang-file', path);
            await page.waitForFunction(() => /^Gelesen: \d+ %$/.test(document.getElementById('jahrgang-progress').textContent));
        });
        await page.evaluate(handOverInPage, { name: 'klein.csv', text: classPerLine(3), how: 'drop' });
        // Ten frames later: the older file's rest would have said how far it is.
        await page.evaluate(() => new Promise((resolve) => {
            let frames = 10;
            const next = () => (frames-- > 0 ? requestAnimationFrame(next) : resolve());
            next();
        }));
        const view = await page.evaluate(viewInPage);
        assert.equal(view.status, '„klein.csv“: 3 Schülerinnen und Schüler: 3 erfüllen alle Regeln, 0 mit offenen Regeln, '
            + '0 Zeilen mit Fehlern.');
        assert.deepEqual(view.rows.map((row) => row[0]), ['Name1', 'Name2', 'Name3']);
        assert.equal(await page.textContent('#jahrgang-progress'), '');
        assert.deepEqual(session.problems, []);
    });
});

test('the list of known names, to which the messages on unknown names point, is there and closed', async () => {
    await withPage({}, async (session, page) => {
        const list = await page.evaluate(() => {
            const details = document.getElementById('jahrgang-names');
            return {
                open: details.open,
                summary: details.querySelector('summary').textContent,
                items: [...details.querySelectorAll('li')].map((item) => item.textContent),
            };
        });
        assert.equal(list.open, false);
        assert.equal(list.summary, 'Bekannte Namen');
        for (const item of ['Deutsch: Deu, De, Dt, D', 'Religion: Re, Rel, Religionslehre (nur P5)', 'Sport: Spo',
            'Gk (Altgriechisch oder Sozialkunde)', 'Sp (Spanisch oder Sport)', 'gesellschaftswissenschaftlich, GW']) {
            assert.ok(list.items.includes(item), item);
        }
        // The rules for the forms schools write, after the names.
        for (const rule of [/^Angaben zu Niveau und Form .*„Ma gA“/, /^Religion mit Bekenntnis .*„ev\. Re“/,
            /^Eine Abkürzung mit Punkt .*„Biol\.“/, /^In der Spalte BLL .*„math\.-nat\.“.*„ja“ oder „x“ allein/]) {
            assert.ok(list.items.some((text) => rule.test(text)), String(rule));
        }
    });
});

test('the keyboard reaches every control in order, and the choice by result answers the arrow keys', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'jahrgang-beispiel.csv', bytesOf(examplePath));
        await page.focus('#jahrgang-back');
        const stops = [];
        for (let i = 0; i < 9; ++i) {
            await page.keyboard.press('Tab');
            stops.push(await page.evaluate(() => document.activeElement.id || document.activeElement.localName));
        }
        // The explanation's fold (its names list folded inside it), the file, the bar, the list.
        assert.deepEqual(stops, ['summary', 'jahrgang-file', 'jahrgang-result', 'jahrgang-group-1', 'jahrgang-print',
            'jahrgang-save', 'jahrgang-to-subjects', 'jahrgang-scroll', 'button']);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Nachname', 'the sort of the first column');
        await page.focus('#jahrgang-result');
        await page.keyboard.press('ArrowDown');
        assert.equal((await page.evaluate(viewInPage)).rows.length, 7, 'the rows with an error');
    });
});

test('axe-core finds nothing, on a desktop and on a phone, where nothing scrolls sideways', async () => {
    for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844, phone: true }]) {
        await withPage(size, async (session, page) => {
            assert.deepEqual(await session.axe(AXE_RULES), [], `${size.width}x${size.height} before a file`);
            await handOver(page, 'jahrgang-beispiel.csv', bytesOf(examplePath));
            assert.deepEqual(await session.axe(AXE_RULES), [], `${size.width}x${size.height} with the table`);
            const widths = await page.evaluate(() => ({
                page: document.scrollingElement.scrollWidth,
                viewport: innerWidth,
                table: document.getElementById('jahrgang-scroll').scrollWidth,
                region: document.getElementById('jahrgang-scroll').clientWidth,
            }));
            assert.ok(widths.page <= widths.viewport, `the page scrolls sideways: ${JSON.stringify(widths)}`);
            if (size.phone) {
                assert.ok(widths.table <= widths.region, `the table scrolls sideways: ${JSON.stringify(widths)}`);
                const small = await page.evaluate(() => ['#jahrgang-file', '#jahrgang-save', '#jahrgang-result', '#jahrgang-print']
                    .map((s) => document.querySelector(s).getBoundingClientRect())
                    .filter((box) => box.height < 44).length);
                assert.equal(small, 0, 'every control a finger\'s height');
                // For looking at: the table on the phone, from the summary down.
                await page.evaluate(() => document.getElementById('jahrgang-status').scrollIntoView());
                await page.screenshot({ path: join(screenshotDir, 'jahrgang-chromium-390x844.png') });
            }
        });
    }
});

test('printing gives the table on A4 landscape, its head on every page, without the controls', async () => {
    await withPage({}, async (session, page) => {
        const lines = Array.from({ length: 150 }, (_, i) => `${i + 1};Schüler ${i + 1};Deu;Spr;Mat;Nat;Ges`);
        await handOver(page, 'gross.csv', encode(`Nr;Name;P1;P2;P3;P4;P5\n${lines.join('\n')}\n`));
        await page.emulateMedia({ media: 'print' });
        const printed = await page.evaluate(() => ({
            window: document.getElementById('frame').checkVisibility(),
            controls: ['jahrgang-drop', 'jahrgang-controls', 'to-jahrgang']
                .map((id) => document.getElementById(id).checkVisibility()),
            head: getComputedStyle(document.querySelector('#jahrgang-table thead')).display,
            overflow: getComputedStyle(document.getElementById('jahrgang-scroll')).overflowX,
        }));
        assert.deepEqual(printed, { window: false, controls: [false, false, false], head: 'table-header-group', overflow: 'visible' });
        const pdf = (await page.pdf({ preferCSSPageSize: true, printBackground: true })).toString('latin1');
        const pages = pdf.match(/\/Type\s*\/Page[^s]/g)?.length ?? 0;
        assert.ok(pages > 1, `${pages} pages for 150 pupils`);
        const box = /\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/.exec(pdf);
        assert.deepEqual([Math.round(box[1]), Math.round(box[2])], [842, 595], 'A4 landscape');
    });
});

test('a long table keeps its bearings: head on top, names at the left, names as row headers, rows in slices', async () => {
    await withPage({}, async (session, page) => {
        assert.equal(await page.getAttribute('#jahrgang-scroll', 'tabindex'), null, 'no Tab stop before a file');
        await handOver(page, 'gross.csv', largeYearGroup(1000, { wide: true }));
        const slices = await page.evaluate(() => [...document.querySelectorAll('#jahrgang-table tbody')].map((b) => b.rows.length));
        assert.ok(slices.length > 1 && slices.every((n) => n <= 200), `rows in slices: ${slices}`);
        assert.equal(slices.reduce((a, b) => a + b), 1000);
        assert.equal(await page.getAttribute('#jahrgang-scroll', 'tabindex'), '0');
        const headers = await page.locator('#jahrgang-table').getByRole('row').nth(5).getByRole('rowheader').allTextContents();
        assert.deepEqual(headers, ['Nachname5', 'Vorname5', '12b'], 'the pupil heads the row, not the number');
        const geometry = await page.evaluate(() => {
            const box = document.getElementById('jahrgang-scroll');
            box.scrollTop = 5000;
            box.scrollLeft = 800;
            const boxRect = box.getBoundingClientRect();
            const head = document.querySelector('#jahrgang-table thead').getBoundingClientRect();
            const row = [...document.querySelectorAll('#jahrgang-table tbody tr')]
                .find((r) => r.getBoundingClientRect().top > head.bottom + 5);
            const name = [...row.cells].find((c) => c.textContent.startsWith('Nachname')).getBoundingClientRect();
            return { boxHeight: boxRect.height, viewport: innerHeight, headTop: head.top - boxRect.top,
                nameLeft: name.left - boxRect.left, scrolled: [box.scrollTop, box.scrollLeft] };
        });
        assert.ok(geometry.boxHeight <= geometry.viewport, `the box fits the window: ${JSON.stringify(geometry)}`);
        assert.ok(geometry.scrolled[0] > 0 && geometry.scrolled[1] > 0, JSON.stringify(geometry));
        assert.ok(Math.abs(geometry.headTop) <= 1, `the head stays on top: ${JSON.stringify(geometry)}`);
        assert.ok(geometry.nameLeft >= 0 && geometry.nameLeft < 200, `the name stays at the left: ${JSON.stringify(geometry)}`);
    });
});

test('the count line says what the filters show, politely; a new file shows all its rows', async () => {
    await withPage({}, async (session, page) => {
        const cases = [
            ['jahrgang-beispiel.csv', bytesOf(examplePath), '30 von 30 Zeilen gezeigt.', 'Regel offen: 6 von 30 Zeilen gezeigt.'],
            ['alle.csv', encode('Name;P1;P2;P3;P4;P5\nA;Deu;Spr;Mat;Nat;Ges\nB;Deu;Spr;Mat;Nat;Ges\n'), '2 von 2 Zeilen gezeigt.',
                'Regel offen: 0 von 2 Zeilen gezeigt.'],
        ];
        assert.equal(await page.getAttribute('#jahrgang-count', 'role'), 'status');
        for (const [name, bytes, all, open] of cases) {
            await handOver(page, name, bytes);
            assert.equal(await page.inputValue('#jahrgang-result'), 'all');
            assert.equal(await page.textContent('#jahrgang-count'), all);
            await page.selectOption('#jahrgang-result', 'open');
            assert.equal(await page.textContent('#jahrgang-count'), open);
        }
    });
});

test('the report is saved under the checked file\'s name', async () => {
    await withPage({}, async (session, page) => {
        const cases = [['Kurs 12 b.csv', 'Kurs 12 b-bericht.csv'], ['a:b|c?.2027.txt', 'a_b_c_.2027-bericht.csv'],
            ['.csv', 'jahrgang-bericht.csv']];
        for (const [name, saved] of cases) {
            await handOver(page, name, bytesOf(examplePath));
            const [download] = await Promise.all([page.waitForEvent('download'), page.click('#jahrgang-save')]);
            assert.equal(download.suggestedFilename(), saved, name);
        }
    });
});

test('the focus ring shows once Tab is used: at least 2 px, dark on white', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'jahrgang-beispiel.csv', bytesOf(examplePath));
        await page.getByRole('button', { name: 'Nachname', exact: true }).click();
        const ring = () => page.evaluate(() => {
            const style = getComputedStyle(document.activeElement);
            return { id: document.activeElement.id, style: style.outlineStyle, width: parseFloat(style.outlineWidth), color: style.outlineColor };
        });
        assert.equal((await ring()).style, 'none', 'no ring after a click');
        for (const id of ['jahrgang-scroll', 'jahrgang-to-subjects', 'jahrgang-save', 'jahrgang-print', 'jahrgang-group-1']) {
            await page.keyboard.press('Shift+Tab');
            const seen = await ring();
            assert.equal(seen.id, id);
            assert.equal(seen.style, 'solid', id);
            assert.ok(seen.width >= 2, id);
            assert.equal(seen.color, 'rgb(0, 52, 122)', id);  // 12.6:1 on white
        }
    });
});

test('the printout, without background graphics: the worklist, whole results, head on each page, filter applied', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'gross.csv', largeYearGroup(240));
        await page.selectOption('#jahrgang-result', 'error');
        const rows = await page.evaluate(printedRowsInPage);
        assert.ok(rows.some((row) => row.result.startsWith('Fehler')) && rows.length < 240);
        const pdfPath = join(screenshotDir, 'jahrgang-chromium-print.pdf');
        writeFileSync(pdfPath, await page.pdf({ preferCSSPageSize: true }));
        const text = execFileSync('pdftotext', ['-layout', pdfPath, '-'], { encoding: 'utf8', timeout: kToolMs });
        assert.deepEqual(printoutProblems(text, 240, rows), []);
        execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '2', pdfPath, join(screenshotDir, 'jahrgang-chromium-print')],
            { timeout: kToolMs });
    });
});

// A school's export (Name, Vorname, Tutor, a remark, an e-mail address, PF1-PF5, BLL, two empty
// columns) of 113 pupils, as a coordinator opens it on a laptop.
const kSchool = schoolExport(113);

test('a school\'s export at 1280x800: only the identifying columns pinned; the result and every sign in view', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'export.csv', kSchool);
        const seen = await page.evaluate(() => {
            const box = document.getElementById('jahrgang-scroll').getBoundingClientRect();
            const head = [...document.querySelectorAll('#jahrgang-table thead th')];
            const row = document.querySelector('#jahrgang-table tbody tr');
            return {
                heads: head.map((cell) => cell.textContent),
                pinned: [...row.cells].filter((cell) => getComputedStyle(cell).position === 'sticky').map((cell) => head[cell.cellIndex].textContent),
                rowHeaders: [...row.querySelectorAll('[role=rowheader]')].map((cell) => cell.textContent),
                ruleTitles: head.filter((cell) => cell.title).map((cell) => [cell.textContent, cell.title === cell.getAttribute('aria-label')]),
                beyond: head.slice(0, 11).filter((cell) => cell.getBoundingClientRect().right > box.right + 0.5).map((cell) => cell.textContent),
            };
        });
        assert.deepEqual(seen.heads, ['Name', 'Vorname', 'Tutor', 'Ergebnis', '1', '2', '3', '4', '5', '6', '7',
            'P1', 'P2', 'P3', 'P4', 'P5', 'BLL', 'Fenster', 'kann ersetzen', 'Bemerkung', 'E-Mail'], 'the empty columns are left out');
        assert.deepEqual(seen.pinned, ['Name', 'Vorname', 'Tutor']);
        assert.deepEqual(seen.rowHeaders, ['Albrecht', 'Lena', 'Ber']);
        // The rules' names and the file's heads of the choice (PF1 …) as titles and for screen readers.
        assert.deepEqual(seen.ruleTitles, ['1', '2', '3', '4', '5', '6', '7', 'P1', 'P2', 'P3', 'P4', 'P5'].map((n) => [n, true]));
        assert.deepEqual(seen.beyond, [], 'to the seventh sign without scrolling sideways');
        assert.equal(await page.getByRole('columnheader', { name: 'Mündliche Prüfung gewählt' }).count(), 1);
        await page.screenshot({ path: join(screenshotDir, 'jahrgang-chromium-export-1280x800.png') });
    });
});

// A school's file with long heads („1. Prüfungsfach“), long names and subjects written out: on
// both laptops' screens the first screen after the file shows the file's name, the summary and
// the first rows, each with its name, result and seven signs; no word is broken; the explanation
// is folded, the exams per subject are one click away, below the list.
test('a school\'s file on a laptop: the first screen holds the list\'s first rows, name, result and every sign', async () => {
    for (const [width, height] of [[1280, 800], [1366, 768]]) {
        await withPage({ width, height }, async (session, page) => {
            await handOver(page, 'schule.csv', schoolYearGroup(118));
            const seen = await page.evaluate(worklistInPage);
            const size = `${width}x${height}: ${JSON.stringify(seen)}`;
            assert.deepEqual(seen.ruleBeyond, [], size);
            assert.ok(seen.firstRows >= 5 && seen.bar && seen.pageWidth <= 0, size);
            assert.deepEqual(seen.broken, [], size);
            const first = await page.evaluate(() => ({
                about: document.getElementById('jahrgang-about').open,
                subjects: [document.getElementById('jahrgang-subjects-fold').open,
                    document.getElementById('jahrgang-subjects-fold').compareDocumentPosition(document.getElementById('jahrgang-scroll'))],
                status: document.getElementById('jahrgang-status').getBoundingClientRect().bottom <= innerHeight,
                heads: [...document.querySelectorAll('#jahrgang-table thead th.choice')].map((cell) => [cell.textContent, cell.title]),
            }));
            assert.deepEqual(first, {
                about: false, subjects: [false, 2 /* the list precedes it */], status: true,
                heads: [1, 2, 3, 4, 5].map((n) => [`P${n}`, `${n}. Prüfungsfach`]).concat([['BLL', '']]),
            });
            await page.screenshot({ path: join(screenshotDir, `jahrgang-chromium-schule-${width}x${height}.png`) });
            await page.click('#jahrgang-to-subjects');
            assert.equal(await page.evaluate(() => document.getElementById('jahrgang-subjects-fold').open), true);
            assert.equal(await page.isVisible('#jahrgang-subjects-table'), true);
        });
    }
});

test('sorting by an identifying column and choosing a tutor group; the count follows', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'export.csv', kSchool);
        const state = async () => (await page.evaluate(settledInPage), page.evaluate(() => ({
            sort: [...document.querySelectorAll('#jahrgang-table thead th')].map((cell) => cell.getAttribute('aria-sort')).filter(Boolean),
            names: [...document.querySelectorAll('#jahrgang-table tbody tr')].map((row) => row.cells[0].textContent),
            tutors: [...new Set([...document.querySelectorAll('#jahrgang-table tbody tr')].map((row) => row.cells[2].textContent))],
            count: document.getElementById('jahrgang-count').textContent,
        })));
        const german = new Intl.Collator('de', { numeric: true, sensitivity: 'base' });
        const before = await state();
        assert.deepEqual(before.sort, []);
        await page.getByRole('button', { name: 'Name', exact: true }).click();
        const up = await state();
        assert.deepEqual(up.sort, ['ascending']);
        assert.deepEqual(up.names, [...before.names].sort(german.compare));
        assert.equal(up.names[0], 'Albrecht');
        assert.deepEqual(up.names.filter((name) => /^[OÖP]/.test(name)).map((name) => name[0]).join('').replace(/(.)\1+/g, '$1'), 'OÖP',
            'Ö sorts as O, after Otto');
        await page.getByRole('button', { name: 'Name', exact: true }).click();
        const down = await state();
        assert.deepEqual(down.sort, ['descending']);
        assert.deepEqual(down.names, [...up.names].reverse().sort((a, b) => german.compare(b, a)));
        // By tutor, each tutor's pupils by name (then given name): the other identifying columns
        // are the next keys.
        await page.getByRole('button', { name: 'Tutor', exact: true }).click();
        await page.evaluate(settledInPage);
        const rows = await page.evaluate(() => [...document.querySelectorAll('#jahrgang-table tbody tr')]
            .map((row) => [row.cells[2].textContent, row.cells[0].textContent, row.cells[1].textContent]));
        const byKeys = (a, b) => german.compare(a[0], b[0]) || german.compare(a[1], b[1]) || german.compare(a[2], b[2]);
        assert.deepEqual(rows, [...rows].sort(byKeys));
        assert.notDeepEqual(rows.map((row) => row[1]), [...rows.map((row) => row[1])].sort(german.compare));
        await page.getByRole('button', { name: 'Name', exact: true }).click();
        await page.getByRole('button', { name: 'Name', exact: true }).click();
        assert.equal(await page.evaluate(() => document.querySelector('#jahrgang-groups label').firstChild.textContent), 'Tutor: ');
        await page.selectOption('#jahrgang-group-1', 'Ber');
        const ber = await state();
        assert.deepEqual(ber.tutors, ['Ber']);
        assert.equal(ber.count, 'Tutor Ber: 23 von 113 Zeilen gezeigt.');
        assert.deepEqual(ber.sort, ['descending'], 'the order stays');
        await page.selectOption('#jahrgang-result', 'open');
        const open = await state();
        assert.ok(open.names.length < 23 && open.count === `Tutor Ber, Regel offen: ${open.names.length} von 113 Zeilen gezeigt.`, open.count);
        await page.selectOption('#jahrgang-group-1', { label: 'alle' });
        await page.selectOption('#jahrgang-result', 'all');
        assert.equal((await state()).count, '113 von 113 Zeilen gezeigt.');
        // By result: errors, then rules open, then all met, each kind by name; by a rule: its
        // open ones first. The other way round at a second click.
        const kinds = async () => (await page.evaluate(settledInPage), page.evaluate(() => [...document.querySelectorAll('#jahrgang-table tbody tr')]
            .map((row) => [row.className, row.cells[0].textContent, row.cells[1].textContent, row.cells[9].className])));
        const rank = { error: 0, open: 1, ok: 2 };
        await page.getByRole('button', { name: 'Ergebnis', exact: true }).click();
        const byResult = await kinds();
        assert.deepEqual(byResult, [...byResult].sort((a, b) => rank[a[0]] - rank[b[0]] || german.compare(a[1], b[1]) || german.compare(a[2], b[2])));
        assert.deepEqual((await state()).sort, ['ascending']);
        await page.getByRole('button', { name: 'Ergebnis', exact: true }).click();
        assert.equal((await kinds())[0][0], 'ok');
        await page.getByRole('button', { name: /^Regel 6: / }).click();
        const byRule = (await kinds()).map((row) => row[3]);
        assert.ok(byRule.indexOf('nein') === 0 && byRule.lastIndexOf('nein') < byRule.indexOf('ja'), byRule.join(' '));
    });
});

test('the group choice "(leer)" shows the rows whose group is empty, "alle" every row', async () => {
    await withPage({}, async (session, page) => {
        const choice = 'Deu;Spr;Mat;Nat;Ges';
        await handOver(page, 'tutor.csv', encode(`Name;Tutor;P1;P2;P3;P4;P5\nAnna;T1;${choice}\nBen;;${choice}\nCarl;T2;${choice}\n`));
        const shown = () => page.evaluate(() => ({
            names: [...document.querySelectorAll('#jahrgang-table tbody tr')].map((row) => row.cells[0].textContent),
            count: document.getElementById('jahrgang-count').textContent,
        }));
        assert.deepEqual(await page.evaluate(() => [...document.getElementById('jahrgang-group-1').options].map((o) => o.text)),
            ['alle', '(leer)', 'T1', 'T2']);
        await page.selectOption('#jahrgang-group-1', { label: '(leer)' });
        assert.deepEqual(await shown(), { names: ['Ben'], count: 'Tutor (leer): 1 von 3 Zeilen gezeigt.' });
        await page.selectOption('#jahrgang-group-1', { label: 'alle' });
        assert.deepEqual(await shown(), { names: ['Anna', 'Ben', 'Carl'], count: '3 von 3 Zeilen gezeigt.' });
    });
});

test('on a phone each pupil is a block of lines: name, the whole result, the choice; nothing scrolls sideways', async () => {
    await withPage({ width: 390, height: 844, phone: true }, async (session, page) => {
        await handOver(page, 'export.csv', kSchool);
        const seen = await page.evaluate(() => {
            const rows = [...document.querySelectorAll('#jahrgang-table tbody tr')].slice(0, 12);
            const cut = rows.flatMap((row) => [...row.cells]).filter((cell) => cell.getClientRects().length > 0)
                .filter((cell) => cell.getBoundingClientRect().right > innerWidth || cell.scrollWidth > cell.clientWidth + 1);
            const result = rows[1].querySelector('.result');
            return {
                page: document.scrollingElement.scrollWidth,
                box: document.getElementById('jahrgang-scroll').scrollWidth - document.getElementById('jahrgang-scroll').clientWidth,
                cut: cut.map((cell) => cell.textContent),
                resultLines: (() => { const r = document.createRange(); r.selectNodeContents(result); return new Set([...r.getClientRects()].map((rect) => Math.round(rect.top))).size; })(),
                nameAbove: rows[1].cells[0].getBoundingClientRect().bottom <= result.getBoundingClientRect().top + 1,
                choiceBelow: rows[1].cells[11].getBoundingClientRect().top >= result.getBoundingClientRect().bottom - 1,
                headBefore: getComputedStyle(rows[1].cells[11], '::before').content,
            };
        });
        assert.ok(seen.page <= 390 && seen.box <= 0, JSON.stringify(seen));
        assert.deepEqual(seen.cut, []);
        assert.ok(seen.resultLines > 1, 'the error wraps in full');
        assert.ok(seen.nameAbove && seen.choiceBelow, JSON.stringify(seen));
        assert.equal(seen.headBefore, '"P1 " / ""');
        await page.evaluate(() => document.getElementById('jahrgang-count').scrollIntoView());
        await page.screenshot({ path: join(screenshotDir, 'jahrgang-chromium-export-390x844.png') });
    });
});

test('the printout of a school\'s 113 pupils: a title line, the worklist on few pages, no word broken; the exams per subject when asked for', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'export.csv', kSchool);
        const printed = async (name) => {
            const pdfPath = join(screenshotDir, `${name}.pdf`);
            writeFileSync(pdfPath, await page.pdf({ preferCSSPageSize: true }));
            execFileSync('pdftoppm', ['-png', '-r', '60', pdfPath, join(screenshotDir, name)], { timeout: kToolMs });
            return execFileSync('pdftotext', ['-layout', pdfPath, '-'], { encoding: 'utf8', timeout: kToolMs })
                .split('\f').filter((p) => p.trim());
        };
        const date = new Date().toLocaleDateString('de-DE', { day: '2-digit', month: '2-digit', year: 'numeric' });
        const pages = await printed('jahrgang-chromium-export-print');
        assert.equal(pages[0].trim().split('\n')[0], `„export.csv“ – alle Zeilen: 113 von 113 Zeilen – ${date}`);
        assert.ok(pages.length <= 4, `the worklist on ${pages.length} pages`);
        const text = pages.join('\n');
        for (const word of ['Deutsch', 'Mathematik', 'Anna-Katharina', 'Schneider-Wiesenthal', 'gesellschaftswissenschaftlichen']) {
            assert.ok(text.includes(word.split('-')[0]), word);
        }
        assert.doesNotMatch(text, /E-Mail|Bemerkung|schule\.example|Prüfungen je Fach/, 'only the worklist');
        // One tutor group, and the exams per subject asked for: on a page of their own, after it.
        await page.selectOption('#jahrgang-group-1', 'Ber');
        await page.click('#jahrgang-to-subjects');
        await page.check('#jahrgang-print-subjects');
        await page.click('#jahrgang-subjects-fold > summary');
        const ber = await printed('jahrgang-chromium-export-print-ber');
        assert.equal(ber[0].trim().split('\n')[0], `„export.csv“ – Tutor Ber: 23 von 113 Zeilen – ${date}`);
        assert.equal(ber.length, 2);
        assert.match(ber[1], /Prüfungen je Fach[\s\S]*Summe/);
        assert.doesNotMatch(ber[0], /Prüfungen je Fach/);
        assert.equal(await page.evaluate(() => document.getElementById('jahrgang-subjects-fold').open), false, 'folded again');
    });
});

// Printed, the last page holds more than a few rows: where it would hold only a few, the print is
// made a little smaller, so that the pages before take them.
test('no last page with only a few rows', async () => {
    await withPage({}, async (session, page) => {
        // At full size 31 and 56 pupils leave 5 and 3 rows on a last page; 40 fill it well.
        for (const count of [31, 40, 56]) {
            await handOver(page, `schule-${count}.csv`, schoolYearGroup(count));
            const pages = execFileSync('pdftotext', ['-layout', '-', '-'],
                { input: await page.pdf({ preferCSSPageSize: true }), encoding: 'utf8', timeout: kToolMs })
                .split('\f').filter((p) => p.trim()).map((p) => (p.match(/\b12[a-d]\b/g) ?? []).length);
            const rows = pages.reduce((a, b) => a + b, 0);
            assert.equal(rows, count, `${count}: every row printed`);
            assert.ok(pages.length === 1 || pages.at(-1) >= pages[0] / 3, `${count} rows on pages of ${pages.join(', ')}`);
        }
    });
});

// Printed, the rows are copied into tables of 500 rows each (Chromium's memory for one long table
// grows faster than its rows): every row once, in the order shown, each block from the top of a
// page, the head on every page, and no copy left once printed.
test('a printout of 1,100 pupils: every row in the sort\'s order, blocks of 500 from a page\'s top, the copy gone after', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'gross.csv', largeYearGroup(1100));
        const sort = page.locator('#jahrgang-table thead th.pupil button').first();
        await sort.click();
        await sort.click();
        await page.evaluate(settledInPage);
        const names = await page.evaluate(() => [...document.querySelectorAll('#jahrgang-table tbody tr')].map((row) => row.cells[0].textContent));
        assert.deepEqual(names.slice(0, 2), ['Nachname1100', 'Nachname1099'], 'sorted the other way');
        const rows = await page.evaluate(printedRowsInPage);
        await page.evaluate(() => addEventListener('beforeprint', () => {
            window.copied = [...document.querySelectorAll('#jahrgang-paper table')].map((table) => table.tBodies[0].rows.length);
        }));
        const text = execFileSync('pdftotext', ['-layout', '-', '-'],
            { input: await page.pdf({ preferCSSPageSize: true }), encoding: 'utf8', timeout: kToolMs });
        assert.deepEqual(await page.evaluate(() => window.copied), [500, 500, 100], 'the rows copied at the print');
        assert.deepEqual(printoutProblems(text, 1100, rows), []);
        const pages = text.split('\f').map((p) => p.match(/Nachname\d+/g) ?? []);
        assert.deepEqual(pages.flat(), names, 'every row once, in the order shown');
        for (const first of [names[500], names[1000]]) {
            assert.ok(pages.some((p) => p[0] === first), `${first} begins a page`);
        }
        assert.equal(await page.evaluate(() => document.getElementById('jahrgang-paper').childElementCount), 0);
    });
});

test('more lines than a year group has: the summary says so, rows are built near the view only, paper says why none', async () => {
    await withPage({}, async (session, page) => {
        await handOver(page, 'gross.csv', largeYearGroup(25000));
        await page.waitForFunction(() => document.getElementById('jahrgang-count').textContent.startsWith('25.000'));
        assert.match(await page.textContent('#jahrgang-status'), /25\.000 Schülerinnen und Schüler.*Das sind mehr Zeilen, als ein Jahrgang hat/);
        const middle = await page.evaluate(async () => {
            const box = document.getElementById('jahrgang-scroll');
            box.scrollTop = box.scrollHeight / 2;
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100)));
            const rows = [...document.querySelectorAll('#jahrgang-table tbody tr')];
            const top = box.getBoundingClientRect().top + document.querySelector('#jahrgang-table thead').offsetHeight;
            const first = rows.find((row) => row.getBoundingClientRect().bottom > top + 1);
            return { built: rows.length, count: document.getElementById('jahrgang-count').textContent,
                rowCount: document.getElementById('jahrgang-table').getAttribute('aria-rowcount'),
                index: Number(first.getAttribute('aria-rowindex')), name: first.cells[0].textContent };
        });
        assert.ok(middle.built < 1000, `${middle.built} rows built`);
        assert.equal(middle.count, '25.000 von 25.000 Zeilen gezeigt.');
        assert.ok(Math.abs(middle.index - 12500) < 100, `row ${middle.index} in the middle`);
        assert.equal(middle.name, `Nachname${middle.index - 1}`, 'the row in view is the one of its place');
        await page.emulateMedia({ media: 'print' });
        assert.equal(await page.isVisible('#jahrgang-table'), false);
        assert.match(await page.textContent('#jahrgang-unprinted'), /wird nicht gedruckt/);
        assert.equal(await page.isVisible('#jahrgang-unprinted'), true);
        await page.emulateMedia({ media: 'screen' });
        assert.equal(await page.isVisible('#jahrgang-unprinted'), false);
    });
});

// A file chosen by mistake may name another class on every line: the group choice offers each of
// them, however many (one argument per entry to a single call would pass the engine's limit).
test('150,000 lines, each pupil in a class of its own: read and summed up, every class in the group choice', async () => {
    await withPage({}, async (session, page) => {
        await page.evaluate(handOverInPage, { name: 'klassen.csv', text: classPerLine(150000), how: 'drop' });
        assert.match(await page.textContent('#jahrgang-status'),
            /^„klassen\.csv“: 150\.000 Schülerinnen und Schüler: .*Das sind mehr Zeilen, als ein Jahrgang hat/);
        assert.equal(await page.textContent('#jahrgang-count'), '150.000 von 150.000 Zeilen gezeigt.');
        const choice = await page.evaluate(() => {
            const label = document.querySelector('#jahrgang-groups label');
            const values = [...document.getElementById('jahrgang-group-1').options].map((option) => option.value);
            return { label: label ? label.firstChild.textContent : null, count: values.length, first: values.slice(0, 3), last: values.at(-1) };
        });
        assert.deepEqual(choice, { label: 'Klasse: ', count: 150001, first: ['\0', 'K1', 'K2'], last: 'K150000' });
        assert.deepEqual(session.problems, []);
    });
});
