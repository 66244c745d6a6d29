// Reads tests/data/click_scenarios.txt, the click scenarios that both editions' window tests
// run (its header describes the format; tests/click_scenarios.h reads it for the desktop).
import { readFileSync } from 'node:fs';

// Returns [{ clicks: [names], emphasised: { name: pixelSize }, met: [rules], hints: [captions] }].
export function readClickScenarios(path) {
    const scenarios = [];
    for (const line of readFileSync(path, 'utf8').split('\n')) {
        if (line === '' || line.startsWith('#')) continue;
        const fields = line.split('|');
        if (fields.length !== 4) throw new Error(`not four fields: ${line}`);
        const words = (field) => field.trim().split(/\s+/).filter(Boolean);
        const [clicks, bold, met, hints] = fields.map(words);
        scenarios.push({
            clicks,
            emphasised: Object.fromEntries(bold.map((entry) => {
                const [name, size] = entry.split(':');
                return [name, Number(size)];
            })),
            met: met.map(Number),
            hints: hints.map((hint) => (hint === '-' ? '' : hint)),
        });
    }
    return scenarios;
}
