// Packs the program's WebAssembly inside the built page, in place: emcc puts it into the script
// as a base64 data URL; it is taken out of there (the URL is left empty, as the loader is handed
// the program by web/page/program_binary.js) and put, deflated and base64-encoded, in place of
// that script's mark. Deflated, the program takes less than half the room.
//   node pack-program.mjs PAGE
import { readFileSync, writeFileSync } from 'node:fs';
import { deflateRawSync } from 'node:zlib';

const page = process.argv[2];
const html = readFileSync(page, 'utf8');
const url = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/;
const mark = '@PROGRAM_DEFLATED@';
const found = html.match(url);
if (!found || html.indexOf(mark) < 0 || html.indexOf(mark) !== html.lastIndexOf(mark)) {
    throw new Error(`${page}: not one program as a data URL and one mark for it`);
}
const packed = deflateRawSync(Buffer.from(found[1], 'base64'), { level: 9 }).toString('base64');
writeFileSync(page, html.replace(url, 'data:application/octet-stream;base64,').replace(mark, packed));
