// The page's speed in headless Chromium, beside the same file with every script removed and a
// bare page with one button and the same title, all opened from disk in one browser, each load
// in a new tab, the three kinds alternating:
//   - the file's size;
//   - navigation start to the first contentful paint, and to the first frame painted of the
//     complete window: after the load event, once the document's fonts are ready and every
//     picture shown is decoded; the time is taken in a task posted from the next animation
//     frame, which runs once that frame has been painted. The page paints its window from its
//     markup (its program starts after the first frame), so the copy without scripts is the
//     floor of this figure;
//   - the first input answered: a click on B00 made at the load event, up to the moment the
//     page shows its answer (B00 pressed), whenever the program is ready for it;
//   - one click: element.click() timed with performance.now() around batches of clicks, so the
//     handler, the evaluation and the page update (style changes only; no layout, no paint);
//   - a click up to its next frame painted, clicked at an arbitrary moment of the frame.
// Prints a table of the medians beside their budgets; exits 1 when a budget is not met.
// Usage: node page_bench.mjs PAGE.html WORK_DIR [LOADS]   (LOADS of each kind, default 15)
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { fileUrl, openInChromium } from '../tests/harness/chromium.mjs';
import { startWatchdog } from '../tests/harness/watchdog.mjs';

const [pagePath, workDir, loadsArg] = process.argv.slice(2);
const loads = Number(loadsArg ?? 15);
const CLICK_BATCHES = 60;
const CLICKS_PER_BATCH = 64;
const FRAME_CLICKS = 40;

// Runs in every tab before its own scripts: resolves with the time of the first painted frame of
// the complete window and of the first input answered, as described above.
function measureCompleteWindow() {
    const afterNextFrame = () => new Promise((resolve) => requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now());
        channel.port2.postMessage(null);
    }));
    const decodedPictures = () => {
        const sources = new Set();
        for (const picture of document.querySelectorAll('[role=img]')) {
            const match = /^url\("(.*)"\)$/.exec(getComputedStyle(picture).backgroundImage);
            if (match && picture.checkVisibility()) sources.add(match[1]);
        }
        return Promise.all([...sources].map((source) => {
            const image = new Image();
            image.src = source;
            return image.decode();
        }));
    };
    const loaded = new Promise((resolve) => addEventListener('load', resolve));
    const painted = loaded.then(() => Promise.all([document.fonts.ready, decodedPictures()])).then(afterNextFrame);
    // A click at the load event, answered once B00 shows it is pressed.
    const answered = loaded.then(() => new Promise((resolve) => {
        const button = document.getElementById('B00');
        if (!button) return resolve(null);
        const start = performance.now();
        new MutationObserver((changes, observer) => {
            if (button.getAttribute('aria-pressed') === 'true') {
                observer.disconnect();
                resolve(performance.now() - start);
            }
        }).observe(button, { attributes: true });
        button.click();
    }));
    const firstContentfulPaint = new Promise((resolve) => {
        new PerformanceObserver((list) => {
            const entry = list.getEntriesByName('first-contentful-paint')[0];
            if (entry) resolve(entry.startTime);
        }).observe({ type: 'paint', buffered: true });
    });
    // The window is not complete before its first contentful paint, which Chromium times when
    // the frame is presented, a little after the task above may have run.
    window.abiturwahlBench = Promise.all([painted, firstContentfulPaint]).then(([complete, contentful]) =>
        ({ complete: Math.max(complete, contentful), firstContentfulPaint: contentful }));
    window.abiturwahlFirstInput = answered;
}

// The page's file without any script: its markup, style, fonts and pictures.
function withoutScripts(html) {
    const stripped = html
        .replace(/<template id="program">[\s\S]*?<\/template>\s*/g, '')
        .replace(/<script\b[^>]*>[\s\S]*?<\/script>\s*/g, '');
    if (stripped.includes('<script')) throw new Error('a script is left in the copy without scripts');
    return stripped;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function loadOnce(context, url) {
    const tab = await context.newPage();
    try {
        await tab.goto(url, { waitUntil: 'load' });
        return await tab.evaluate(() => window.abiturwahlBench);
    } finally {
        await tab.close();
    }
}

// Mean time of one click in each batch; every click changes the choice (all choice buttons and
// the clearing button in turn), so each runs a selection command, an evaluation and an update.
function timeClicks(tab) {
    return tab.evaluate(([batches, perBatch]) => {
        const buttons = [...document.querySelectorAll('#Form1 button')].filter((b) => /^B[0-5]\d$|^BLL$/.test(b.id));
        const means = [];
        let next = 0;
        for (let batch = 0; batch < batches; ++batch) {
            const start = performance.now();
            for (let i = 0; i < perBatch; ++i) buttons[next++ % buttons.length].click();
            means.push((performance.now() - start) / perBatch);
        }
        return means;
    }, [CLICK_BATCHES, CLICKS_PER_BATCH]);
}

// From a click, made after a random wait within a frame's time, to a task posted from the next
// animation frame, which runs once that frame has been painted.
function timeClickToFrame(tab) {
    return tab.evaluate(async (count) => {
        const buttons = [...document.querySelectorAll('#Form1 button')].filter((b) => /^B[0-5]\d$/.test(b.id));
        const times = [];
        for (let i = 0; i < count; ++i) {
            await new Promise((resolve) => setTimeout(resolve, Math.random() * 16));
            const start = performance.now();
            buttons[i % buttons.length].click();
            times.push(await new Promise((resolve) => requestAnimationFrame(() => {
                const channel = new MessageChannel();
                channel.port1.onmessage = () => resolve(performance.now() - start);
                channel.port2.postMessage(null);
            })));
        }
        return times;
    }, FRAME_CLICKS);
}

let session;
const stopWatchdog = startWatchdog(600000, () => session?.close());
const pageUrl = fileUrl(pagePath);
session = await openInChromium(pageUrl, { viewport: { width: 1000, height: 589 } });
let failed = false;
try {
    const title = await session.page.title();
    const barePath = join(workDir, 'bare.html');
    const escaped = title.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    writeFileSync(barePath, `<!doctype html>\n<html lang="de">\n<head>\n<meta charset="utf-8">\n`
        + `<title>${escaped}</title>\n</head>\n<body><button type="button">Deu</button></body>\n</html>\n`);
    const bareUrl = fileUrl(barePath);
    const markupPath = join(workDir, 'without-scripts.html');
    writeFileSync(markupPath, withoutScripts(readFileSync(pagePath, 'utf8')));
    const markupUrl = fileUrl(markupPath);
    await session.context.addInitScript(measureCompleteWindow);

    const results = { bare: [], page: [], markup: [] };
    await loadOnce(session.context, bareUrl); // the browser's own first-time costs, not counted
    await loadOnce(session.context, pageUrl);
    await loadOnce(session.context, markupUrl);
    for (let i = 0; i < loads; ++i) {
        results.bare.push(await loadOnce(session.context, bareUrl));
        results.page.push(await loadOnce(session.context, pageUrl));
        results.markup.push(await loadOnce(session.context, markupUrl));
    }
    const figure = (kind, key) => median(results[kind].map((r) => r[key]));

    const firstInputs = [];
    for (let i = 0; i < loads; ++i) {
        const tab = await session.context.newPage();
        try {
            await tab.goto(pageUrl, { waitUntil: 'load' });
            firstInputs.push(await tab.evaluate(() => window.abiturwahlFirstInput));
        } finally {
            await tab.close();
        }
    }
    const firstInput = median(firstInputs);

    const tab = session.page;
    await tab.goto(pageUrl, { waitUntil: 'load' });
    await tab.evaluate(() => window.abiturwahlBench);
    await tab.waitForFunction(() => window.abiturwahlReady);
    const click = median(await timeClicks(tab));
    const clickToFrame = median(await timeClickToFrame(tab));
    const problems = session.problems;

    const size = statSync(pagePath).size / 1000;
    const bareComplete = figure('bare', 'complete');
    const pageComplete = figure('page', 'complete');
    const markupComplete = figure('markup', 'complete');
    const rows = [
        ['page file size', size.toFixed(1), 'kB', '<= 160 kB', size <= 160],
        ['navigation start to first contentful paint, bare', figure('bare', 'firstContentfulPaint').toFixed(1), 'ms'],
        ['navigation start to first contentful paint, page', figure('page', 'firstContentfulPaint').toFixed(1), 'ms'],
        ['complete window painted, bare', bareComplete.toFixed(1), 'ms'],
        ['complete window painted, page without scripts', markupComplete.toFixed(1), 'ms'],
        ['complete window painted, page', pageComplete.toFixed(1), 'ms'],
        ['complete window, page / page without scripts', (pageComplete / markupComplete).toFixed(2), '',
            '<= 1.2', pageComplete / markupComplete <= 1.2],
        ['complete window, page / bare', (pageComplete / bareComplete).toFixed(2), ''],
        ['first input (a click at load) answered after load', firstInput.toFixed(1), 'ms'],
        ['one click: handler, evaluation, page update', (click * 1000).toFixed(2), 'us', '<= 200 us', click <= 0.2],
        ['click to its next frame painted', clickToFrame.toFixed(1), 'ms', '<= 16 ms', clickToFrame <= 16],
    ];
    const line = (cells) => console.log(`| ${cells[0].padEnd(52)} | ${cells[1].padStart(12)} | ${cells[2].padEnd(16)} | ${cells[3].padEnd(7)} |`);
    console.log();
    line(['Browser edition, headless Chromium (median)', 'Figure', 'Budget', 'Verdict']);
    console.log(`|${'-'.repeat(54)}|${'-'.repeat(14)}|${'-'.repeat(18)}|${'-'.repeat(9)}|`);
    for (const [measure, value, unit, budget = '', met] of rows) {
        line([measure, `${value} ${unit}`.trim(), budget, met === undefined ? '-' : met ? 'met' : 'NOT MET']);
        if (met === false) failed = true;
    }
    console.log();
    console.log(`Loads: ${loads} of each page, alternating, each in a new tab; one click: median of `
        + `${CLICK_BATCHES} batches of ${CLICKS_PER_BATCH} clicks; click to frame: median of ${FRAME_CLICKS} clicks.`);
    if (problems.length) {
        console.log(`The page reported: ${problems.join('; ')}`);
        failed = true;
    }
} finally {
    await session.close();
    stopWatchdog();
}
process.exit(failed ? 1 : 0);
