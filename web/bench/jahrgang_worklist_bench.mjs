// The year group view as a coordinator works through it, in headless Chromium at 1280x800: a
// school's file of 120 pupils (schoolYearGroup of the tests: long names, 13 columns, Windows-1252,
// semicolons, CRLF) chosen with the file input; then each sort (a click on a head's button:
// „Nachname“, the same again for the other way, „Tutor“, „Ergebnis“, each rule „1“ to „7“) and
// each filter (the choice by result: errors, rules open, each rule open, all again; each group
// column's choice: its first group, then „alle“ again), each dispatched inside the page and timed
// to the next painted frame (a task posted from that frame's animation frame callback), and to
// the first painted frame once all rows are placed. Every run is a new tab, at normal speed and
// with the CPU slowed 4x (CDP Emulation.setCPUThrottlingRate, from the file read on). A control
// that the page does not have is left out with a note; the view's older controls (the switch
// "nur Zeilen mit offener Regel oder Fehler", one group choice) stand in for the choices by
// result and group where those are missing. Prints the median and the maximum of each step at
// each speed beside its budget (the median within 100 ms, within 400 ms at 4x; a maximum over the
// budget is marked) and exits 1 when a median is not within its budget.
// Usage: node jahrgang_worklist_bench.mjs PAGE.html WORK_DIR [RUNS]   (default 7 runs)
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { fileUrl, openInChromium } from '../tests/harness/chromium.mjs';
import { startWatchdog } from '../tests/harness/watchdog.mjs';
import { schoolYearGroup } from '../tests/jahrgang_view.mjs';

const [pagePath, workDir, runsArg] = process.argv.slice(2);
const runs = Number(runsArg ?? 7);
const PUPILS = 120;
const SPEEDS = [{ rate: 1, name: 'normal', budget: 100 }, { rate: 4, name: 'CPU 4x slower', budget: 400 }];
const ALL_GROUPS = '\u0000';

// The steps in the order done, each on the table the steps before it left: a sort by the head's
// button with that text, or a control set (`controls`: the first of these on the page; a select
// gets `value`, or its option `option` by place; a checkbox is clicked).
const sortStep = (text, name = `sort by „${text}“`) => ({ name, sort: text });
const resultStep = (value, fallback) => ({ name: `show: ${value}`, controls: fallback ? ['#jahrgang-result', '#jahrgang-open-only'] : ['#jahrgang-result'], value });
const groupStep = (n, option) => ({ name: `group column ${n}: ${option ? 'its first group' : '„alle“'}`,
    controls: [`#jahrgang-group-${n}`, ...(n === 1 ? ['#jahrgang-group'] : [])], option, value: option ? undefined : ALL_GROUPS });
const STEPS = [
    sortStep('Nachname'), sortStep('Nachname', 'sort by „Nachname“ again (reverse)'), sortStep('Tutor'),
    sortStep('Ergebnis'), ...[1, 2, 3, 4, 5, 6, 7].map((rule) => sortStep(String(rule), `sort by rule „${rule}“`)),
    resultStep('error'), resultStep('open', true),
    ...[1, 2, 3, 4, 5, 6, 7].map((rule) => resultStep(`rule-${rule}`)), resultStep('all', true),
    groupStep(1, 1), groupStep(1, 0), groupStep(2, 1), groupStep(2, 0),
];

// Runs in the page: does `step` and resolves with the milliseconds from it to the next painted
// frame (painted) and to the first painted frame with all rows placed (placed: the box is no
// longer busy), and the control used; or with `missing` when the page has no such control.
function timeStepInPage(step) {
    let control;
    let act;
    if (step.sort !== undefined) {
        control = [...document.querySelectorAll('#jahrgang-table thead button.sort')]
            .find((button) => button.textContent.trim() === step.sort);
        act = () => control.click();
    } else {
        control = step.controls.map((selector) => document.querySelector(selector)).find(Boolean);
        if (control?.type === 'checkbox') {
            // The older switch: on for rows with an open rule or an error, off for all.
            if (control.checked === (step.value === 'all')) act = () => control.click();
        } else if (control) {
            const value = step.option !== undefined ? control.options[step.option]?.value : step.value;
            if ([...control.options].some((option) => option.value === value)) {
                act = () => {
                    control.value = value;
                    control.dispatchEvent(new Event('change', { bubbles: true }));
                };
            }
        }
    }
    if (!control || !act) return { missing: true };
    const used = control.id ? `#${control.id}` : '';
    const box = document.getElementById('jahrgang-scroll');
    const afterPaint = (then) => requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => then(performance.now());
        channel.port2.postMessage(null);
    });
    return new Promise((resolve) => {
        const start = performance.now();
        act();
        afterPaint((painted) => {
            const placed = (now) => {
                if (box.hasAttribute('aria-busy')) afterPaint(placed);
                else resolve({ painted: painted - start, placed: now - start, used });
            };
            placed(painted);
        });
    });
}

// Runs in the page before the file is chosen: resolves once the view has read it and all rows
// are in the table, with their number.
function readInPage() {
    return new Promise((resolve) => {
        document.getElementById('jahrgang').addEventListener('jahrgang-read', () =>
            resolve(document.querySelectorAll('#jahrgang-table tbody tr').length), { once: true });
    });
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

let session;
const stopWatchdog = startWatchdog(540000, () => session?.close());
try {
    const file = join(workDir, `jahrgang-schule-${PUPILS}.csv`);
    writeFileSync(file, Buffer.from(schoolYearGroup(PUPILS)));
    const url = `${fileUrl(pagePath)}#jahrgang`;
    console.error(`Year group worklist: ${runs} runs at each speed, ${PUPILS} pupils, ${STEPS.length} steps ...`);
    session = await openInChromium(url, { viewport: { width: 1280, height: 800 } });
    // Per speed and step: the times of the runs, and the controls used.
    const times = SPEEDS.map(() => STEPS.map(() => ({ painted: [], placed: [], used: new Set() })));
    const missing = new Set();
    for (let run = 0; run < runs; ++run) {
        for (const [s, speed] of SPEEDS.entries()) {
            const page = await session.context.newPage();
            await page.goto(url, { waitUntil: 'load' });
            await page.waitForFunction(() => window.abiturwahlReady === true);
            const read = page.evaluate(readInPage);
            await page.setInputFiles('#jahrgang-file', file);
            const rows = await read;
            if (rows < PUPILS) throw new Error(`the table shows ${rows} rows, not ${PUPILS}`);
            const cdp = await page.context().newCDPSession(page);
            await cdp.send('Emulation.setCPUThrottlingRate', { rate: speed.rate });
            for (const [i, step] of STEPS.entries()) {
                await page.waitForTimeout(100);
                const result = await page.evaluate(timeStepInPage, step);
                if (result.missing) {
                    missing.add(i);
                    continue;
                }
                times[s][i].painted.push(result.painted);
                times[s][i].placed.push(result.placed);
                times[s][i].used.add(result.used);
            }
            await cdp.detach();
            await page.close();
        }
        console.error(`  run ${run + 1} of ${runs} done`);
    }

    let met = true;
    const line = (cells) => console.log(`| ${cells[0].padEnd(64)} | ${cells[1].padEnd(13)} | ${cells[2].padStart(8)} | `
        + `${cells[3].padStart(8)} | ${cells[4].padStart(9)} | ${cells[5].padEnd(7)} | ${cells[6].padEnd(16)} |`);
    console.log();
    line(['Step (dispatched in the page) to its next painted frame', 'Speed', 'Median', 'Max', 'All rows', 'Budget', 'Verdict']);
    console.log(`|${'-'.repeat(66)}|${'-'.repeat(15)}|${'-'.repeat(10)}|${'-'.repeat(10)}|${'-'.repeat(11)}|`
        + `${'-'.repeat(9)}|${'-'.repeat(18)}|`);
    STEPS.forEach((step, i) => {
        SPEEDS.forEach((speed, s) => {
            const { painted, placed, used } = times[s][i];
            const shownAs = [...used].filter((selector) => step.controls && selector !== step.controls[0]);
            const name = `${step.name}${shownAs.length ? ` (${shownAs.join(', ')})` : ''}`;
            if (!painted.length) {
                line([name, speed.name, '-', '-', '-', '', 'not on this page']);
                return;
            }
            const ok = median(painted) <= speed.budget;
            met &&= ok;
            const over = Math.max(...painted) > speed.budget;
            line([name, speed.name, `${median(painted).toFixed(0)} ms`, `${Math.max(...painted).toFixed(0)} ms`,
                `${median(placed).toFixed(0)} ms`, `<= ${speed.budget}`,
                ok ? (over ? 'met, max over' : 'met') : 'NOT MET']);
        });
    });
    console.log();
    console.log(`Year group worklist: ${PUPILS} pupils, ${runs} runs at each speed, each in a new tab, headless Chromium at`
        + ' 1280x800; Median and Max: from the step to its next painted frame; All rows: the median to the first painted frame'
        + ' with every row placed; the budget holds the median.');
    if (missing.size) {
        console.log(`Not on this page, left out: ${[...missing].map((i) => STEPS[i].name).join('; ')}.`);
    }
    process.exitCode = met ? 0 : 1;
} finally {
    await session?.close();
    stopWatchdog();
}
