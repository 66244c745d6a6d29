// The pictures inside the built page, without a browser: each is the committed SVG of
// resources/page/ as a data:image/svg+xml URL in the background of its kind's class that gives back exactly that file; it draws its
// lettering as outlines and loads nothing, so it looks the same without fonts and within the
// page's Content-Security-Policy; and it has the pixel size and the stretching of the JPEG the
// desktop window shows.
// Usage: node page_pictures.test.mjs PAGE.html RESOURCES_DIR
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

const [pagePath, resources] = process.argv.slice(2);
const page = readFileSync(pagePath, 'utf8');
const FILES = { thumbsDown: 'thumbs_down', thumbsUp: 'thumbs_up', logo: 'logo', closing: 'ende' };
const PREFIX = 'data:image/svg+xml,';

// The background of each kind's class in the page's style: { kind: URL }.
function embeddedPictures() {
    const pictures = {};
    for (const [, kind, url] of page.matchAll(/#Form1 \.(\w+) \{ background-image: url\("([^"]*)"\); \}/g)) {
        pictures[kind] = url;
    }
    assert.deepEqual(Object.keys(pictures).sort(), Object.keys(FILES).sort(), 'the page has a picture for each kind');
    return pictures;
}

// The width and height in a JPEG's start-of-frame segment.
function jpegSize(bytes) {
    for (let at = 2; at + 9 < bytes.length;) {
        assert.equal(bytes[at], 0xff, 'JPEG marker');
        const marker = bytes[at + 1];
        const length = bytes.readUInt16BE(at + 2);
        if (marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker)) {
            return { width: bytes.readUInt16BE(at + 7), height: bytes.readUInt16BE(at + 5) };
        }
        at += 2 + length;
    }
    assert.fail('JPEG without a start of frame');
}

const rootAttribute = (svg, name) => svg.match(new RegExp(`^<svg[^>]*\\s${name}=['"]([^'"]*)['"]`))?.[1];

test('the page holds each picture as the URL-encoded SVG committed for it, and only those', () => {
    const pictures = embeddedPictures();
    assert.deepEqual(Object.keys(pictures).sort(), Object.keys(FILES).sort());
    for (const [name, file] of Object.entries(FILES)) {
        const url = pictures[name];
        assert.ok(url.startsWith(PREFIX), `${name} is a data:image/svg+xml URL`);
        // A raw "#" would end the URL at a fragment, a raw "%" would be read as an escape.
        assert.equal(new URL(url).hash, '', `${name} has no fragment`);
        const committed = readFileSync(join(resources, 'page', `${file}.svg`), 'utf8').trimEnd();
        assert.equal(decodeURIComponent(url.slice(PREFIX.length)), committed, name);
    }
});

test('each picture draws without fonts and loads nothing', () => {
    for (const file of Object.values(FILES)) {
        const svg = readFileSync(join(resources, 'page', `${file}.svg`), 'utf8');
        assert.doesNotMatch(svg, /<(text|tspan|textPath|font|style|script|image|foreignObject)\b/, file);
        assert.doesNotMatch(svg, /font-family|@import/, file);
        // References go only to the picture's own gradients and filters.
        const references = [...svg.matchAll(/(?:href=|url\()['"]?([^'")\s]*)/g)].map((m) => m[1]);
        assert.deepEqual(references.filter((r) => !r.startsWith('#')), [], file);
    }
});

test('each picture has its JPEG\'s pixel size and fills its box as the JPEG does', () => {
    for (const file of Object.values(FILES)) {
        const svg = readFileSync(join(resources, 'page', `${file}.svg`), 'utf8');
        const jpeg = jpegSize(readFileSync(join(resources, `${file}.jpg`)));
        assert.deepEqual({ width: Number(rootAttribute(svg, 'width')), height: Number(rootAttribute(svg, 'height')) },
            jpeg, `${file}: width and height`);
        assert.equal(rootAttribute(svg, 'preserveAspectRatio'), 'none', `${file} stretches`);
        const [, , width, height] = rootAttribute(svg, 'viewBox').split(/[\s,]+/).map(Number);
        assert.deepEqual({ width, height }, jpeg, `${file}: the drawing's area`);
    }
});
