// Inflates raw DEFLATE data (RFC 1951): the page carries its program's WebAssembly deflated, in
// less than half the room, and inflates it once as the program starts. Written after the RFC's
// reference decoder (canonical Huffman codes decoded bit by bit), small rather than fast: the
// program's 60 KB take a few milliseconds.
/* exported inflateRaw */

// The bytes that `data` (a Uint8Array) inflates to, as a Uint8Array. Throws on data that is not
// a complete DEFLATE stream.
function inflateRaw(data) {
    let at = 0;     // the next byte of data
    let bit = 0;    // the next bit of that byte, from its least significant one
    const out = [];

    function bits(count) {
        let value = 0;
        for (let i = 0; i < count; ++i) {
            if (at >= data.length) {
                throw new Error('inflateRaw: the data ends inside a block');
            }
            value |= ((data[at] >> bit) & 1) << i;
            if (++bit === 8) {
                bit = 0;
                ++at;
            }
        }
        return value;
    }

    // A canonical Huffman code given by the code length of each symbol: how many codes each
    // length has, and the symbols in the order of their codes.
    function code(lengths) {
        const counts = new Uint16Array(16);
        const offsets = new Uint16Array(16);
        const symbols = new Uint16Array(lengths.length);
        lengths.forEach((length) => { ++counts[length]; });
        for (let length = 1; length < 15; ++length) {
            offsets[length + 1] = offsets[length] + counts[length];
        }
        lengths.forEach((length, symbol) => {
            if (length !== 0) {
                symbols[offsets[length]++] = symbol;
            }
        });
        return { counts, symbols };
    }

    // The next symbol of the code: its bits read one by one, the first code of each length
    // (first) and the place of its symbols (index) carried along.
    function symbol(huffman) {
        let value = 0, first = 0, index = 0;
        for (let length = 1; length < 16; ++length) {
            value |= bits(1);
            const count = huffman.counts[length];
            if (value - first < count) {
                return huffman.symbols[index + value - first];
            }
            index += count;
            first = (first + count) << 1;
            value <<= 1;
        }
        throw new Error('inflateRaw: no such code');
    }

    // Lengths 3-258 and distances 1-32768: each symbol's base and count of extra bits.
    function bases(count, first, extraOf) {
        const table = { base: [], extra: [] };
        for (let i = 0, base = first; i < count; ++i) {
            table.base.push(base);
            table.extra.push(extraOf(i));
            base += 1 << extraOf(i);
        }
        return table;
    }
    const lengthBases = bases(29, 3, (i) => (i < 4 || i === 28 ? 0 : (i >> 2) - 1));
    lengthBases.base[28] = 258;
    const distanceBases = bases(30, 1, (i) => (i < 2 ? 0 : (i >> 1) - 1));

    function block(literals, distances) {
        for (;;) {
            let next = symbol(literals);
            if (next < 256) {
                out.push(next);
                continue;
            }
            if (next === 256) {
                return;
            }
            next -= 257;
            let length = lengthBases.base[next] + bits(lengthBases.extra[next]);
            const place = symbol(distances);
            let from = out.length - distanceBases.base[place] - bits(distanceBases.extra[place]);
            if (from < 0) {
                throw new Error('inflateRaw: a distance before the start');
            }
            while (length-- > 0) {
                out.push(out[from++]);
            }
        }
    }

    // A stored block starts at the next byte, with its length and that length's complement.
    function stored() {
        if (bit !== 0) {
            bit = 0;
            ++at;
        }
        const length = data[at] | (data[at + 1] << 8);
        at += 4;
        if (at + length > data.length) {
            throw new Error('inflateRaw: the data ends inside a block');
        }
        for (let i = 0; i < length; ++i) {
            out.push(data[at++]);
        }
    }

    function fixedCodes() {
        const lengths = [];
        for (let s = 0; s < 288; ++s) {
            lengths.push(s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8);
        }
        return [code(lengths), code(new Array(30).fill(5))];
    }

    // A dynamic block's two codes, their lengths given by a third code.
    function dynamicCodes() {
        const literalCount = bits(5) + 257;
        const distanceCount = bits(5) + 1;
        const lengthCount = bits(4) + 4;
        const order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
        const lengthLengths = new Array(19).fill(0);
        for (let i = 0; i < lengthCount; ++i) {
            lengthLengths[order[i]] = bits(3);
        }
        const lengthCode = code(lengthLengths);
        const lengths = [];
        while (lengths.length < literalCount + distanceCount) {
            const next = symbol(lengthCode);
            if (next < 16) {
                lengths.push(next);
                continue;
            }
            const repeated = next === 16 ? lengths[lengths.length - 1] : 0;
            let times = next === 16 ? 3 + bits(2) : next === 17 ? 3 + bits(3) : 11 + bits(7);
            if (repeated === undefined) {
                throw new Error('inflateRaw: a repeat before the first length');
            }
            while (times-- > 0) {
                lengths.push(repeated);
            }
        }
        return [code(lengths.slice(0, literalCount)), code(lengths.slice(literalCount))];
    }

    let last;
    do {
        last = bits(1);
        const type = bits(2);
        if (type === 0) {
            stored();
        } else if (type === 1 || type === 2) {
            const codes = type === 1 ? fixedCodes() : dynamicCodes();
            block(codes[0], codes[1]);
        } else {
            throw new Error('inflateRaw: a block of unknown type');
        }
    } while (!last);
    return new Uint8Array(out);
}
