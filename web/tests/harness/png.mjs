// Reads the pixels of a PNG as browsers save their screenshots: 8 bits per channel, RGB or
// RGBA, not interlaced.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 2: 3, 6: 4 };

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters in place; returns the rows without their filter bytes.
function unfilter(data, width, height, bpp) {
    const stride = width * bpp;
    const out = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const type = data[y * (stride + 1)];
        const row = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= bpp ? out[y * stride + x - bpp] : 0;
            const up = y > 0 ? out[(y - 1) * stride + x] : 0;
            const upLeft = x >= bpp && y > 0 ? out[(y - 1) * stride + x - bpp] : 0;
            const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][type];
            out[y * stride + x] = (row[x] + predictor) & 0xff;
        }
    }
    return out;
}

// Returns { width, height, pixel(x, y) } where pixel gives [r, g, b].
export function readPng(path) {
    const file = readFileSync(path);
    if (!file.subarray(0, 8).equals(SIGNATURE)) throw new Error(`${path}: not a PNG`);
    let offset = 8;
    let header;
    const idat = [];
    while (offset < file.length) {
        const length = file.readUInt32BE(offset);
        const type = file.toString('latin1', offset + 4, offset + 8);
        const body = file.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') header = body;
        if (type === 'IDAT') idat.push(body);
        offset += 12 + length;
    }
    const width = header.readUInt32BE(0);
    const height = header.readUInt32BE(4);
    const bpp = CHANNELS[header[9]];
    if (header[8] !== 8 || !bpp || header[12] !== 0) {
        throw new Error(`${path}: only 8-bit RGB or RGBA without interlacing is read`);
    }
    const pixels = unfilter(inflateSync(Buffer.concat(idat)), width, height, bpp);
    const pixel = (x, y) => {
        const at = (y * width + x) * bpp;
        return [pixels[at], pixels[at + 1], pixels[at + 2]];
    };
    return { width, height, pixel };
}
