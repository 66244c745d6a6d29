// The table "Prüfungen je Fach" of the year group view in headless Chromium, for a year group
// that takes every subject and the BLL in every field (30 lines, the longest names there are):
// on a phone upright (390×844, 360×740) it fits its box and adds no sideways scrolling to the
// page, no word of it is broken over two lines, its numbers stand under their columns' heads,
// and Chromium still gives it to screen readers as a table; at a desktop's size it is laid out
// as a table; on paper it is left out unless the box has data-print, and with it the whole
// table has one A4 page of its own, after the list.
// Usage: node jahrgang_subjects.test.mjs PAGE.html SCREENSHOT_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { fileUrl, openInChromium } from './harness/chromium.mjs';
import { startWatchdog } from './harness/watchdog.mjs';
import { handOverInPage } from './jahrgang_view.mjs';
import { pageReady } from './page_ready.mjs';

const [pagePath, screenshotDir] = process.argv.slice(2);
const url = `${fileUrl(pagePath)}#jahrgang`;
// pdftotext and pdftoppm are ended after this long, so that one that hangs fails the test.
const kToolMs = 30000;

const sessions = new Set();
const stopWatchdog = startWatchdog(150000, () => Promise.all([...sessions].map((s) => s.close())));
after(async () => {
    await Promise.all([...sessions].map((s) => s.close()));
    stopWatchdog();
});

// A school's file with every subject written out as schools write them, every foreign language
// and science (the general "Fremdsprache" and "Naturwissenschaft" among them), every subject of
// the oral exam and the BLL in each field: each choice fulfils the rules or leaves one open, so
// that every line is counted.
function everySubject() {
    const languages = ['Englisch', 'Französisch', 'Latein', 'Russisch', 'Spanisch', 'Altgriechisch', 'Fremdsprache'];
    const sciences = ['Biologie', 'Chemie', 'Physik', 'Naturwissenschaft'];
    const oral = ['Geschichte', 'Musik', 'Kunst', 'Informatik', 'Geographie', 'Sozialkunde', 'Ethik', 'Religion',
        'evang. Religionslehre', 'kath. Religionslehre', 'Psychologie', 'Rechtskunde', 'Wirtschaftslehre'];
    const fields = ['', 'sprachlich-literarisch-künstlerisch', 'mathematisch-naturwissenschaftlich', 'gesellschaftswissenschaftlich'];
    const head = 'Nr;Nachname;Vorname;Klasse;Tutor;1. Prüfungsfach;2. Prüfungsfach;3. Prüfungsfach;4. Prüfungsfach;'
        + '5. Prüfungsfach;BLL;Bemerkung';
    const lines = Array.from({ length: 26 }, (_, i) => `${i + 1};Nachname${i + 1};Vorname${i + 1};12${'ab'[i % 2]};`
        + `Fr. Schmidt-Hübner;Deutsch;${languages[i % 7]};Mathematik;${sciences[i % 4]};${oral[i % 13]};${fields[i % 4]};`);
    return [...Buffer.from(`${head}\r\n${lines.join('\r\n')}\r\n`, 'utf8')];
}
// The lines' names as the table writes them, the totals last.
const kLines = ['Deutsch', 'Fremdsprache', 'Englisch', 'Französisch', 'Latein', 'Russisch', 'Spanisch', 'Altgriechisch',
    'Musik', 'Kunst', 'Mathematik', 'Naturwissenschaft', 'Biologie', 'Chemie', 'Physik', 'Informatik', 'Geschichte',
    'Geografie', 'Sozialkunde', 'Ethik', 'Religion', 'Evangelische Religion', 'Katholische Religion', 'Psychologie',
    'Rechtskunde', 'Wirtschaftslehre', 'literarisch-sprachlich-künstlerisch', 'mathematisch-naturwissenschaftlich',
    'gesellschaftswissenschaftlich', 'Summe'];
const kColumns = ['Fach', 'P1', 'P2', 'P3', 'P4', 'P5', 'BLL', 'Summe'];

// Runs body(page) in a new browser of the given size with the file read and the table's section
// opened by the bar's button; closes the browser in every case. A phone's size is a window of
// exactly that width (a mobile viewport would widen to whatever else on the page is wider).
async function withTable({ width, height, touch = false }, body) {
    const session = await openInChromium(url, { viewport: { width, height }, hasTouch: touch });
    sessions.add(session);
    try {
        const page = session.page;
        await page.evaluate(pageReady);
        await page.evaluate(handOverInPage, { name: 'jahrgang.csv', bytes: everySubject(), how: 'input' });
        const pageWidthBefore = await page.evaluate(() => document.scrollingElement.scrollWidth);
        await page.click('#jahrgang-to-subjects');
        await page.waitForFunction(() => document.getElementById('jahrgang-subjects').checkVisibility());
        await body(page, pageWidthBefore);
        assert.deepEqual(session.problems, []);
    } finally {
        sessions.delete(session);
        await session.close();
    }
}

// Runs in the page: how the table lies. lines: its lines' names; widths: the page's, the box's
// and what the box scrolls over; outside: cells beyond the box or the window; overflowing: cells
// whose text is wider than they are; broken: the words (a part before or after a hyphen counts
// as a word) whose text lies on more than one line; misplaced: cells that do not lie under the
// heads of their columns (counted by colspan as the table counts them); the name column's cells
// are left out, they may stand on a line of their own.
function tableInPage() {
    const box = document.getElementById('jahrgang-subjects');
    const table = document.getElementById('jahrgang-subjects-table');
    const cells = [...table.querySelectorAll('th, td')];
    const boxRect = box.getBoundingClientRect();
    const broken = [];
    const range = document.createRange();
    const walker = document.createTreeWalker(table, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
        for (const word of text.data.matchAll(/[^\s-]+-?/g)) {
            range.setStart(text, word.index);
            range.setEnd(text, word.index + word[0].length);
            if (new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size > 1)
                broken.push(word[0]);
        }
    }
    const heads = [...table.tHead.rows[1].cells].map((cell) => cell.getBoundingClientRect());
    const misplaced = [];
    for (const row of table.rows) {
        let column = 0;
        for (const cell of row.cells) {
            const rect = cell.getBoundingClientRect();
            const last = column + cell.colSpan - 1;
            if (column > 0 && cell.textContent
                && (Math.abs(rect.left - heads[column].left) > 1.5 || Math.abs(rect.right - heads[last].right) > 1.5))
                misplaced.push(`${row.cells[0].textContent}: ${cell.textContent}`);
            column = last + 1;
        }
    }
    return {
        lines: [...table.querySelectorAll('tbody th, tfoot th')].map((cell) => cell.textContent),
        heads: [...table.tHead.rows[1].cells].map((cell) => cell.textContent),
        widths: { page: document.scrollingElement.scrollWidth, box: box.clientWidth, scrolled: box.scrollWidth },
        outside: cells.filter((cell) => {
            const rect = cell.getBoundingClientRect();
            return rect.left < boxRect.left - 0.5 || rect.right > Math.min(boxRect.right, innerWidth) + 0.5;
        }).map((cell) => cell.textContent),
        overflowing: cells.filter((cell) => cell.scrollWidth > cell.clientWidth + 1).map((cell) => cell.textContent),
        broken,
        misplaced,
        // The name and the first number of a line: on one line (a table) or the name above.
        nameBeside: Math.abs(table.tBodies[0].rows[0].cells[0].getBoundingClientRect().top
            - table.tBodies[0].rows[0].cells[1].getBoundingClientRect().top) < 1,
    };
}

// The names of the nodes of a role in Chromium's accessibility tree, in the tree's order.
async function accessibleNames(page, role) {
    const cdp = await page.context().newCDPSession(page);
    try {
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        return nodes.filter((node) => !node.ignored && node.role && node.role.value === role)
            .map((node) => (node.name ? node.name.value : ''));
    } finally {
        await cdp.detach();
    }
}

for (const [width, height] of [[390, 844], [360, 740]]) {
    test(`on a phone upright (${width}×${height}) the table fits without sideways scrolling, no word broken, a table still`, async () => {
        await withTable({ width, height, touch: true }, async (page, pageWidthBefore) => {
            const seen = await page.evaluate(tableInPage);
            assert.deepEqual(seen.lines, kLines);
            assert.deepEqual(seen.heads, kColumns);
            assert.ok(seen.widths.scrolled <= seen.widths.box, `the box scrolls sideways: ${JSON.stringify(seen.widths)}`);
            assert.ok(seen.widths.page <= width && pageWidthBefore <= width,
                `the page scrolls sideways: ${seen.widths.page} px, ${pageWidthBefore} px before the table`);
            assert.deepEqual(seen.outside, []);
            assert.deepEqual(seen.overflowing, []);
            assert.deepEqual(seen.broken, []);
            assert.deepEqual(seen.misplaced, []);
            // Screen readers meet the same table: a row header per line, the heads of the columns.
            const rowHeaders = await accessibleNames(page, 'rowheader');
            assert.deepEqual(rowHeaders.filter((name) => kLines.includes(name)), kLines);
            const columnHeaders = await accessibleNames(page, 'columnheader');
            assert.deepEqual(columnHeaders.slice(-kColumns.length), kColumns);
            assert.ok((await accessibleNames(page, 'table')).some((name) => name.startsWith('Prüfungen je Fach')));
            await page.locator('#jahrgang-subjects-fold').screenshot({ path: join(screenshotDir, `jahrgang-subjects-${width}x${height}.png`) });
        });
    });
}

test('on a desktop a table as before; on paper only with data-print, then whole on one A4 page of its own', async () => {
    await withTable({ width: 1280, height: 800 }, async (page) => {
        const seen = await page.evaluate(tableInPage);
        assert.ok(seen.nameBeside, 'each name beside its numbers');
        assert.deepEqual([seen.broken, seen.misplaced, seen.outside], [[], [], []]);
        await page.screenshot({ path: join(screenshotDir, 'jahrgang-subjects-1280x800.png') });

        await page.emulateMedia({ media: 'print' });
        assert.equal(await page.isVisible('#jahrgang-subjects-table'), false, 'printed without being asked for');
        await page.evaluate(() => document.getElementById('jahrgang-subjects').setAttribute('data-print', ''));
        assert.equal(await page.isVisible('#jahrgang-subjects-table'), true);
        await page.emulateMedia({ media: null });

        const pdfPath = join(screenshotDir, 'jahrgang-subjects-print.pdf');
        writeFileSync(pdfPath, await page.pdf({ preferCSSPageSize: true }));
        const text = execFileSync('pdftotext', ['-layout', pdfPath, '-'], { encoding: 'utf8', timeout: kToolMs });
        // pdftotext ends every page with a form feed.
        const pages = text.split('\f').slice(0, -1);
        const at = pages.findIndex((p) => p.includes('Prüfungen je Fach'));
        assert.ok(at > 0, 'the list first, then the table');
        assert.equal(at, pages.length - 1, 'the table last, no empty page after it');
        const words = pages[at].split(/\s+/).filter(Boolean);
        for (const name of kLines)
            assert.ok(pages[at].includes(name), `${name} on the table's page`);
        assert.match(pages[at], /^\s*Summe(\s+\d+){7}\s*$/m, 'the totals on the table\'s page');
        assert.ok(!words.some((word) => /^Nachname\d+$/.test(word)), 'the table\'s page holds nothing of the list');
        execFileSync('pdftoppm', ['-png', '-r', '60', '-f', String(at + 1), '-l', String(at + 1), pdfPath,
            join(screenshotDir, 'jahrgang-subjects-print')], { timeout: kToolMs });
    });
});
