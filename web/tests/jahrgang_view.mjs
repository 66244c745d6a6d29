// The year group view as the tests meet it, in any engine: functions that run in the page (a
// file handed over by a drop or by the file input's change, what the table shows) and the
// report's table read in node, to hold the page's table against.
import { readFileSync } from 'node:fs';

// Runs in the page: hands the bytes to the view as the file NAME, dropped on the page (how)
// or set on the file input ('input'), and resolves once the view has read it.
export function handOverInPage({ name, bytes, how }) {
    const view = document.getElementById('jahrgang');
    const read = new Promise((resolve) => view.addEventListener('jahrgang-read', resolve, { once: true }));
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], name, { type: 'text/csv' }));
    if (how === 'input') {
        const input = document.getElementById('jahrgang-file');
        input.files = data.files;
        input.dispatchEvent(new Event('change', { bubbles: true }));
    } else {
        const target = document.getElementById('jahrgang-title');
        for (const type of ['dragenter', 'dragover', 'drop']) {
            target.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
        }
    }
    return read;
}

// Runs in the page: what the view shows, each cell by its text (a verdict by its word; its sign
// is drawn by the style). Rows hidden by the switch are left out. signs: the sign before a
// verdict's word as drawn, and whether it is kept from screen readers (the style's alternative
// text is empty).
export function viewInPage() {
    const table = document.getElementById('jahrgang-table');
    const text = (cell) => cell.textContent;
    const verdict = (kind) => table.querySelector(`td.${kind}`);
    const sign = (cell) => (cell ? getComputedStyle(cell, '::before').content : '');
    const error = document.getElementById('jahrgang-error');
    const seen = (row) => row.getClientRects().length > 0;
    return {
        status: document.getElementById('jahrgang-status').textContent,
        error: error.hidden ? '' : error.textContent,
        tableShown: !table.hidden,
        head: [...table.querySelectorAll('thead th')].map(text),
        rows: [...table.querySelectorAll('tbody tr')].filter(seen).map((row) => [...row.cells].map(text)),
        kinds: [...table.querySelectorAll('tbody tr')].filter(seen).map((row) => row.className),
        saveEnabled: !document.getElementById('jahrgang-save').disabled,
        markupInTable: table.querySelectorAll('img, script, a, iframe').length,
        signs: [sign(verdict('ja')), sign(verdict('nein'))],
    };
}

// The cells of a report as the command writes it with --csv (UTF-8 with BOM, ';', CRLF,
// RFC 4180 quoting), each row a list of cells.
export function readReport(path) {
    const text = readFileSync(path, 'utf8').replace(/^\uFEFF/, '');
    const rows = [];
    let row = [];
    let cell = '';
    let quoted = false;
    for (let i = 0; i < text.length; ++i) {
        const c = text[i];
        if (quoted) {
            if (c === '"' && text[i + 1] === '"') {
                cell += '"';
                ++i;
            } else if (c === '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c === '"') {
            quoted = true;
        } else if (c === ';') {
            row.push(cell);
            cell = '';
        } else if (c === '\r' && text[i + 1] === '\n') {
            row.push(cell);
            rows.push(row);
            row = [];
            cell = '';
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

// The bytes of a file, as a plain array for handOverInPage.
export const bytesOf = (path) => [...readFileSync(path)];

// The example year group (Windows-1252) as a coordinator's office might save it: Excel's
// "sep=;" line, a title and a group heading above the header, the choice columns named as
// schools name them. Its pupils stand three lines further down.
export const kLinesAboveHeader = 3;
export function asCoordinatorsFile(example) {
    const text = Buffer.from(example).toString('latin1');
    const header = 'Nr;Nachname;Vorname;Kurs;PF1;PF2;3. Pr\xfcfungsfach;Pr\xfcfungsfach 4;P5 (m\xfcndl.);'
        + 'Besondere Lernleistung';
    const lines = ['sep=;', 'Kurswahl Abitur 2027 \x96 Stand 01.12.;;;;;;;;;', ';;;;Pr\xfcfungsf\xe4cher;;;;;'];
    return [...Buffer.from(`${lines.join('\r\n')}\r\n${header}${text.slice(text.indexOf('\r\n'))}`, 'latin1')];
}

// The report's rows with each error's line number moved down by `lines`.
export function movedDown(rows, lines) {
    return rows.map((row) => row.map((cell) => cell.replace(/^Zeile (\d+)/, (_, n) => `Zeile ${Number(n) + lines}`)));
}
