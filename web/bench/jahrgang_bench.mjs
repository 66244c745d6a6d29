// The page's year group view in headless Chromium, opened from disk with #jahrgang: a generated
// year group of 10,000 lines (the choices of docs/jahrgang-beispiel.csv under invented names, as
// a German spreadsheet saves them: Windows-1252, semicolons, CRLF) chosen with the file input,
// timed from the input's change event (the file chosen) to the first frame painted with the
// summary and the first rows (the table shown), and to the first frame painted with all rows in
// the table, each taken in a task posted from that frame's animation frame callback; the longest
// gap between painted frames meanwhile; then the filter (only the rows with an open rule or an
// error): switched on to its frame painted, and the longest gap. Each load is a new tab. Prints
// a table of the medians beside their budgets (table shown within 1 s, whole within 2 s, no gap
// over 200 ms), and exits 1 when one is not met.
// Usage: node jahrgang_bench.mjs PAGE.html EXAMPLE.csv WORK_DIR [LOADS]   (default 7 loads)
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { fileUrl, openInChromium } from '../tests/harness/chromium.mjs';
import { startWatchdog } from '../tests/harness/watchdog.mjs';

const [pagePath, examplePath, workDir, loadsArg] = process.argv.slice(2);
const loads = Number(loadsArg ?? 7);
const LINES = 10000;
const SURNAMES = ['Müller', 'Schmidt', 'Schneider', 'Fischer', 'Weber', 'Meyer', 'Wagner', 'Becker',
    'Schulz', 'Hoffmann', 'Schäfer', 'Koch', 'Bauer', 'Richter', 'Klein', 'Wolf'];
const FIRST_NAMES = ['Anna', 'Ben', 'Clara', 'David', 'Emma', 'Finn', 'Greta', 'Hannah', 'Jonas', 'Lena',
    'Leon', 'Mia', 'Noah', 'Paul', 'Sophie', 'Jörg'];

// The year group file, the same every time.
function writeYearGroup(path) {
    const choices = readFileSync(examplePath, 'latin1').split('\r\n').slice(1).filter((line) => line)
        .map((line) => line.split(';').slice(4).join(';'));
    const lines = ['Nr;Nachname;Vorname;Kurs;P1;P2;P3;P4;P5;BLL'];
    let state = 12345;
    for (let n = 1; n <= LINES; ++n) {
        state = (state * 1103515245 + 12345) % 2 ** 31;
        lines.push(`${n};${SURNAMES[state % SURNAMES.length]};${FIRST_NAMES[(state >> 8) % FIRST_NAMES.length]};`
            + `12${'abcd'[(state >> 16) % 4]};${choices[(state >> 4) % choices.length]}`);
    }
    writeFileSync(path, Buffer.from(`${lines.join('\r\n')}\r\n`, 'latin1'));
}

// Runs in the page before the file is chosen: resolves with the milliseconds from the change
// event to the first frame painted with the summary and the first rows (the table shown), and to
// the first frame painted with all rows in the table, and the rows then; then switches the filter
// on and takes the milliseconds to the first frame painted with it. Every frame's
// requestAnimationFrame timestamp is kept meanwhile: the longest gap between two frames (or
// between the change or the switch and the next frame) while the file is read and the table
// filled, and while the filter works.
function timeTheTable() {
    return new Promise((resolve) => {
        let chosen;
        let shown;
        let watching = true;
        const frames = [];
        const tick = (time) => {
            frames.push(time);
            if (watching) requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
        const longestGap = (from, to) => {
            const times = [from, ...frames.filter((t) => t > from && t <= to), to];
            return Math.max(...times.slice(1).map((t, i) => t - times[i]));
        };
        const afterPaint = (then) => requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => then(performance.now());
            channel.port2.postMessage(null);
        });
        addEventListener('change', () => {
            chosen = performance.now();
        }, { capture: true, once: true });
        const view = document.getElementById('jahrgang');
        view.addEventListener('jahrgang-summary', () => afterPaint((now) => {
            shown = now - chosen;
        }), { once: true });
        view.addEventListener('jahrgang-read', () => afterPaint((complete) => {
            const rows = document.querySelectorAll('#jahrgang-table tbody tr').length;
            const switched = performance.now();
            document.getElementById('jahrgang-open-only').click();
            afterPaint((filtered) => {
                watching = false;
                resolve({
                    shown,
                    complete: complete - chosen,
                    readGap: longestGap(chosen, complete),
                    filter: filtered - switched,
                    filterGap: longestGap(switched, filtered),
                    rows,
                    count: document.getElementById('jahrgang-count').textContent,
                });
            });
        }), { once: true });
    });
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

let session;
const stopWatchdog = startWatchdog(300000, () => session?.close());
try {
    const file = join(workDir, 'jahrgang-10000.csv');
    writeYearGroup(file);
    const url = `${fileUrl(pagePath)}#jahrgang`;
    console.error(`Year group view: ${loads} loads, ${LINES} lines each ...`);
    session = await openInChromium(url, { viewport: { width: 1280, height: 800 } });
    const shownTimes = [];
    const completeTimes = [];
    const readGaps = [];
    const filterTimes = [];
    const filterGaps = [];
    for (let i = 0; i < loads; ++i) {
        const page = await session.context.newPage();
        await page.goto(url, { waitUntil: 'load' });
        await page.waitForFunction(() => window.abiturwahlReady === true);
        const timing = page.evaluate(timeTheTable);
        await page.setInputFiles('#jahrgang-file', file);
        const { shown, complete, readGap, filter, filterGap, rows, count } = await timing;
        if (rows !== LINES) throw new Error(`the table shows ${rows} rows, not ${LINES}`);
        if (!count.endsWith(`von ${LINES.toLocaleString('de-DE')} Zeilen gezeigt.`)) throw new Error(`the filter says "${count}"`);
        shownTimes.push(shown);
        completeTimes.push(complete);
        readGaps.push(readGap);
        filterTimes.push(filter);
        filterGaps.push(filterGap);
        await page.close();
    }
    const shown = median(shownTimes);
    const budgets = [shown <= 1000, median(completeTimes) <= 2000, median(readGaps) <= 200, median(filterGaps) <= 200];
    const met = budgets.every((b) => b);
    const verdict = (ok) => (ok ? 'met' : 'NOT MET');
    const line = (cells) => console.log(`| ${cells[0].padEnd(52)} | ${cells[1].padStart(12)} | ${cells[2].padEnd(16)} | ${cells[3].padEnd(7)} |`);
    console.log();
    line(['Measure (median)', 'Figure', 'Budget', 'Verdict']);
    console.log(`|${'-'.repeat(54)}|${'-'.repeat(14)}|${'-'.repeat(18)}|${'-'.repeat(9)}|`);
    line([`year group view, ${LINES.toLocaleString('en')} lines: chosen to table shown`, `${shown.toFixed(0)} ms`,
        '<= 1000 ms', verdict(budgets[0])]);
    line([`  fastest / slowest load`, `${Math.min(...shownTimes).toFixed(0)} / ${Math.max(...shownTimes).toFixed(0)}`, '', '-']);
    line([`  chosen to all ${LINES.toLocaleString('en')} rows in the table`, `${median(completeTimes).toFixed(0)} ms`,
        '<= 2000 ms', verdict(budgets[1])]);
    line(['  longest frame gap while reading and filling', `${median(readGaps).toFixed(0)} ms`, '<= 200 ms', verdict(budgets[2])]);
    line(['  filter switched on to its frame painted', `${median(filterTimes).toFixed(0)} ms`, '', '-']);
    line(['  longest frame gap while filtering', `${median(filterGaps).toFixed(0)} ms`, '<= 200 ms', verdict(budgets[3])]);
    console.log();
    console.log(`Year group view: median of ${loads} loads, each in a new tab, headless Chromium at 1280x800;`
        + ' the table shows with the summary and its first rows, the others follow in slices, one slice of at most'
        + ' 30 ms after each painted frame; frame gaps from requestAnimationFrame timestamps in the page.');
    process.exitCode = met ? 0 : 1;
} finally {
    await session?.close();
    stopWatchdog();
}
