// Printed pages read back with poppler-utils, in any engine: the PDF's pages as pictures
// (pdftoppm) and as text (pdftotext), and the printed window held against a screenshot of the
// designed window at scale 1.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { readPng } from './harness/png.mjs';

// Reads a PDF: { pages: [png, ...] at 96 dots an inch (a CSS pixel a dot at scale 1), text }.
// keepAs: a path where the first page's picture is also kept, for looking at.
export function readPrinted(pdf, keepAs) {
    const dir = mkdtempSync(join(tmpdir(), 'abiturwahl-print-'));
    try {
        const file = join(dir, 'page.pdf');
        writeFileSync(file, pdf);
        execFileSync('pdftoppm', ['-r', '96', '-png', file, join(dir, 'page')], { timeout: 30000 });
        const names = readdirSync(dir).filter((name) => name.endsWith('.png')).sort();
        if (keepAs && names.length > 0) execFileSync('cp', [join(dir, names[0]), keepAs], { timeout: 30000 });
        const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8', timeout: 30000 });
        return { pages: names.map((name) => readPng(join(dir, name))), text };
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

const isPaper = ([r, g, b]) => r > 250 && g > 250 && b > 250;

// The box of the window on the page: the tallest band of rows with ink, bands apart by at least
// 8 rows of paper (the line above the window for the pupil's name and class is a band of its own).
function inkBox(png) {
    const inked = (y) => {
        for (let x = 0; x < png.width; ++x) if (!isPaper(png.pixel(x, y))) return true;
        return false;
    };
    let band = { top: 0, bottom: -1 };
    for (let y = 0, start = -1, last = -1; y <= png.height; ++y) {
        if (y < png.height && inked(y)) {
            if (start < 0 || y - last > 8) start = y;
            last = y;
        }
        if (start >= 0 && (y === png.height || y - last > 8)) {
            if (last - start > band.bottom - band.top) band = { top: start, bottom: last };
            start = -1;
        }
    }
    let left = png.width;
    let right = -1;
    for (let y = band.top; y <= band.bottom; ++y) {
        for (let x = 0; x < png.width; ++x) {
            if (isPaper(png.pixel(x, y))) continue;
            left = Math.min(left, x);
            right = Math.max(right, x);
        }
    }
    return { left, top: band.top, width: right - left + 1, height: band.bottom - band.top + 1 };
}

// The mean colour of a box (in window pixels, scaled and moved by at) of a picture.
function meanColour(png, { x, y, width, height }, at = { left: 0, top: 0, scale: 1 }) {
    const sum = [0, 0, 0];
    let count = 0;
    const from = (v, origin) => Math.round(origin + v * at.scale);
    for (let py = from(y, at.top); py < from(y + height, at.top); ++py) {
        for (let px = from(x, at.left); px < from(x + width, at.left); ++px) {
            png.pixel(px, py).slice(0, 3).forEach((v, i) => (sum[i] += v));
            ++count;
        }
    }
    return sum.map((v) => Math.round(v / Math.max(count, 1)));
}

// What differs between the printed window and the screenshot of the designed window at scale 1
// (the window at its top-left corner): the printed window's proportions, and each of the boxes
// ({ name, x, y, width, height } in window pixels: the panels, the pictures shown) whose mean
// colour is further than tolerance from the screen's in a channel. Without background graphics
// a browser prints white where panels and pictures are.
export function printedAgainstScreen(printed, screen, window, boxes, tolerance = 24) {
    const ink = inkBox(printed);
    const scale = ink.width / window.width;
    const problems = [];
    if (Math.abs(ink.height - window.height * scale) > 3) {
        problems.push(`printed ${ink.width}x${ink.height}, the window is ${window.width}x${window.height}`);
    }
    const at = { left: ink.left, top: ink.top, scale };
    for (const box of boxes) {
        // Inside the box by 3 pixels: the scaled edges fall between pixels.
        const inner = { x: box.x + 3, y: box.y + 3, width: box.width - 6, height: box.height - 6 };
        const onPaper = meanColour(printed, inner, at);
        const onScreen = meanColour(screen, inner);
        if (onPaper.some((v, i) => Math.abs(v - onScreen[i]) > tolerance)) {
            problems.push(`${box.name}: printed ${onPaper}, shown ${onScreen}`);
        }
    }
    return problems;
}

// Runs in the page: the boxes to compare, relative to the window, at scale 1: the panels and
// the pictures that are shown.
export function printedBoxes() {
    const area = document.getElementById('Form1').getBoundingClientRect();
    return [...document.querySelectorAll('#Form1 .panel, #Form1 .picture')]
        .filter((e) => e.checkVisibility())
        .map((e) => {
            const box = e.getBoundingClientRect();
            return { name: e.id, x: box.left - area.left, y: box.top - area.top, width: box.width, height: box.height };
        });
}

// The captions' words that the printed text lacks; a word may break after a hyphen, and soft
// hyphens (the touch arrangement's syllable breaks) are left out.
export function missingWords(text, captions) {
    const printed = text.replaceAll('\u00AD', '').replace(/\s+/g, ' ');
    return [...new Set(captions.flatMap((c) => c.split(/\s+|(?<=-)/)).filter(Boolean))]
        .filter((word) => !printed.includes(word));
}

// Runs in the page, for an engine that cannot print under a test: whether the engine knows the
// property that keeps backgrounds on paper, and which of the window's objects drawn with
// backgrounds (the window, its panels, pictures and buttons) no print rule that sets it to
// exact reaches, as this engine parsed the page's style sheets.
export function printColourReach() {
    const names = ['print-color-adjust', '-webkit-print-color-adjust'];
    const known = names.some((name) => CSS.supports(name, 'exact'));
    const selectors = [];
    for (const sheet of document.styleSheets) {
        for (const rule of sheet.cssRules) {
            if (!(rule instanceof CSSMediaRule) || !rule.media.mediaText.includes('print')) continue;
            for (const inner of rule.cssRules) {
                if (names.some((name) => inner.style?.getPropertyValue(name) === 'exact')) selectors.push(inner.selectorText);
            }
        }
    }
    const reached = new Set(selectors.flatMap((s) => [...document.querySelectorAll(s)]));
    const drawn = [...document.querySelectorAll('#Form1, #Form1 .panel, #Form1 .picture, #Form1 .button')];
    return { known, unreached: drawn.filter((e) => !reached.has(e)).map((e) => e.id) };
}
