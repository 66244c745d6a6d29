// What a user sees of the window's changing controls, read in any of the browsers the tests
// drive: the page tests of every engine check the click scenarios through these, each with its
// own way of running a function in the page.
import assert from 'node:assert/strict';

// The hint buttons, in the order of the hint captions in tests/data/click_scenarios.txt.
export const HINTS = ['B60', 'B61', 'B63', 'B64', 'B66'];

// The window as the page starts: nothing chosen, no rule met, every hint blank.
export const START = { emphasised: {}, met: [], hints: ['', '', '', '', ''] };

// Runs in the page. The bold buttons with their pixel size (the hint buttons' own bold face
// left out), the rules whose thumbs-up shows, the hint captions, as the desktop window test
// reads them; and what screen readers are told of the same: the pressed buttons, and the rules
// that do not show exactly one of their two pictures.
// A button's size is read as the designed pixel size it stands for: the touch arrangement draws
// each designed size at a size of its own (the custom property --font-N of the window), which is
// mapped back here by drawing a probe at each designed size.
function readInPage(hintNames) {
    const form = document.getElementById('Form1');
    const designedSizes = new Map();
    for (const pixels of [11, 13, 16]) {
        const probe = document.createElement('span');
        probe.style.fontSize = `var(--font-${pixels},${pixels}px)`;
        form.append(probe);
        designedSizes.set(getComputedStyle(probe).fontSize, pixels);
        probe.remove();
    }
    const emphasised = {};
    for (const button of document.querySelectorAll('#Form1 button')) {
        const style = getComputedStyle(button);
        if (Number(style.fontWeight) >= 700 && !button.id.startsWith('B6')) {
            emphasised[button.id] = designedSizes.get(style.fontSize) ?? parseFloat(style.fontSize);
        }
    }
    const shows = (id) => document.getElementById(id).checkVisibility();
    const met = [];
    const notOneOfPair = [];
    for (let rule = 1; rule <= 7; ++rule) {
        const down = shows(`IMG${2 * rule - 1}`);
        const up = shows(`IMG${2 * rule}`);
        if (down === up) notOneOfPair.push(rule);
        if (up) met.push(rule);
    }
    return {
        emphasised,
        met,
        hints: hintNames.map((id) => document.getElementById(id).textContent),
        pressed: [...document.querySelectorAll('[aria-pressed="true"]')].map((e) => e.id).sort(),
        notOneOfPair,
    };
}

// evaluate(fn, arg) runs fn(arg) in the page and resolves with its result.
export function seen(evaluate) {
    return evaluate(readInPage, HINTS);
}

// Where the page shows another arrangement than the designed window (on a narrow screen its
// buttons grow to be hit by a finger), its font sizes are not the designed pixel sizes. What
// still holds: buttons of one designed size share one size, and a larger designed size stays
// larger. Returns the ways in which shown ({ name: size }) breaks that against designed.
export function sizeOrderProblems(shown, designed) {
    const byDesign = new Map();
    for (const [name, size] of Object.entries(designed)) {
        if (!(name in shown)) continue;
        byDesign.set(size, [...(byDesign.get(size) ?? []), name]);
    }
    const problems = [];
    let smaller;
    for (const size of [...byDesign.keys()].sort((a, b) => a - b)) {
        const names = byDesign.get(size);
        const sizes = new Set(names.map((name) => shown[name]));
        if (sizes.size > 1) problems.push(`designed ${size} px, shown in ${[...sizes].join(', ')} px: ${names.join(' ')}`);
        const least = Math.min(...sizes);
        if (smaller && least <= smaller.shown) {
            problems.push(`designed ${size} px (${names.join(' ')}) shown in ${least} px, `
                + `not larger than designed ${smaller.designed} px shown in ${smaller.shown} px`);
        }
        smaller = { designed: size, shown: Math.max(...sizes) };
    }
    return problems;
}

// Checks what is seen against { emphasised, met, hints }; the chosen buttons, and only they,
// are pressed for screen readers, and every rule shows exactly one picture. With designedSizes
// false the bold buttons' sizes are checked by sizeOrderProblems instead of to the pixel.
export async function assertSeen(evaluate, expected, message, { designedSizes = true } = {}) {
    const { pressed, notOneOfPair, ...shown } = await seen(evaluate);
    if (designedSizes) {
        assert.deepEqual(shown, expected, message);
    } else {
        const names = (emphasised) => Object.keys(emphasised).sort();
        assert.deepEqual({ ...shown, emphasised: names(shown.emphasised) },
            { ...expected, emphasised: names(expected.emphasised) }, message);
        assert.deepEqual(sizeOrderProblems(shown.emphasised, expected.emphasised), [], `${message}: sizes`);
    }
    assert.deepEqual(pressed, Object.keys(expected.emphasised).sort(), `${message}: aria-pressed`);
    assert.deepEqual(notOneOfPair, [], `${message}: rules without exactly one picture`);
}
