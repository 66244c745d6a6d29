// How the engine tests compare the bold buttons' font sizes where the page shows another
// arrangement than the designed window: one designed size, one shown size; a larger designed
// size, a larger shown size.
// Usage: node seen.test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { sizeOrderProblems } from './seen.mjs';

const DESIGNED = { B00: 16, B11: 16, B70: 13, B71: 13, B55: 11 };

test('sizes that keep the designed sizes\' equalities and order pass', () => {
    const cases = [
        DESIGNED,
        { B00: 21.26, B11: 21.26, B70: 16.54, B71: 16.54, B55: 14 }, // grown, not in proportion
        { B00: 8, B11: 8, B70: 6.5, B71: 6.5, B55: 5.5 },
        { B00: 16, B70: 13 }, // a button missing is the caller's check, not this one's
    ];
    for (const shown of cases) assert.deepEqual(sizeOrderProblems(shown, DESIGNED), [], JSON.stringify(shown));
});

test('sizes that break them are named', () => {
    const cases = [
        [{ ...DESIGNED, B11: 17 }, ['designed 16 px, shown in 16, 17 px: B00 B11']],
        [{ ...DESIGNED, B55: 13 }, ['designed 13 px (B70 B71) shown in 13 px, not larger than designed 11 px shown in 13 px']],
        [{ ...DESIGNED, B00: 12, B11: 12 }, ['designed 16 px (B00 B11) shown in 12 px, not larger than designed 13 px shown in 13 px']],
    ];
    for (const [shown, problems] of cases) assert.deepEqual(sizeOrderProblems(shown, DESIGNED), problems, JSON.stringify(shown));
});
