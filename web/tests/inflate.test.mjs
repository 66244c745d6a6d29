// The page's inflater (web/page/inflate.js) against node's zlib: what zlib deflates, in each kind
// of block, comes back byte for byte, and data that is no complete DEFLATE stream is refused.
// Usage: node inflate.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { runInNewContext } from 'node:vm';
import { deflateRawSync } from 'node:zlib';

const script = readFileSync(new URL('../page/inflate.js', import.meta.url), 'utf8');
const inflateRaw = runInNewContext(`${script}\ninflateRaw;`, { Uint8Array, Uint16Array, Error });

// Bytes of a given kind, the same on every run.
function bytes(length, kind) {
    const out = new Uint8Array(length);
    let seed = 12345;
    for (let i = 0; i < length; ++i) {
        seed = (seed * 1103515245 + 12345) >>> 0;
        out[i] = kind === 'random' ? seed >>> 24 : kind === 'text' ? 97 + (seed >>> 29) : i % 7;
    }
    return out;
}

test('what zlib deflates comes back', () => {
    const cases = [
        ['empty', new Uint8Array(0), {}],
        ['short, a fixed code block', new TextEncoder().encode('Abiturwahl'), {}],
        ['stored blocks', bytes(70000, 'random'), { level: 0 }],
        ['random bytes, dynamic codes', bytes(50000, 'random'), { level: 9 }],
        ['few letters, long matches', bytes(100000, 'text'), { level: 9 }],
        ['runs far back', bytes(40000, 'runs'), { level: 1 }],
    ];
    for (const [name, data, options] of cases) {
        const inflated = inflateRaw(deflateRawSync(data, options));
        assert.equal(Buffer.compare(Buffer.from(inflated), Buffer.from(data)), 0, name);
    }
});

test('what is no complete stream is refused', () => {
    const deflated = deflateRawSync(bytes(5000, 'text'));
    assert.throws(() => inflateRaw(deflated.subarray(0, deflated.length >> 1)), /ends inside/);
    assert.throws(() => inflateRaw(new Uint8Array([0x07])), /unknown type/);
    assert.throws(() => inflateRaw(new Uint8Array(0)), /ends inside/);
});
