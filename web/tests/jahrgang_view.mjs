// The year group view as the tests meet it, in any engine: functions that run in the page (a
// file handed over by a drop or by the file input's change, what the table shows) and the
// report's table read in node, to hold the page's table against.
import { readFileSync } from 'node:fs';

// Runs in the page: hands the bytes (a plain array; or the text, as UTF-8: a large file goes
// over as a string much faster) to the view as the file NAME, dropped on the page (how) or set
// on the file input ('input'), and resolves once the view has read it; rejects when it has not
// after 60 s (a page error on the way stops the view before it says so).
export function handOverInPage({ name, bytes, text, how }) {
    const view = document.getElementById('jahrgang');
    const read = new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(
            `the view did not say that it has read "${name}" (the event jahrgang-read) within 60 s`)), 60000);
        view.addEventListener('jahrgang-read', () => {
            clearTimeout(timer);
            resolve();
        }, { once: true });
    });
    const data = new DataTransfer();
    data.items.add(new File([text ?? new Uint8Array(bytes)], name, { type: 'text/csv' }));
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
// is drawn by the style), each head by its name for screen readers (a rule's full name), without
// the view's column of buttons "im Fenster zeigen". Rows hidden by the filters are left out. signs: the sign before a verdict's word as drawn, and
// whether it is kept from screen readers (the style's alternative text is empty).
export async function viewInPage() {
    // Every row shown in the table first (settledInPage; a function run in the page has no other).
    await new Promise((resolve) => {
        const wait = () => (document.getElementById('jahrgang-scroll').hasAttribute('aria-busy')
            ? requestAnimationFrame(() => setTimeout(wait)) : resolve());
        wait();
    });
    const table = document.getElementById('jahrgang-table');
    const text = (cell) => cell.getAttribute('aria-label') ?? cell.textContent;
    // The column of the buttons "im Fenster zeigen" is the view's own, in no report.
    const ofReport = (cell) => !cell.classList.contains('window');
    const verdict = (kind) => table.querySelector(`td.${kind}`);
    const sign = (cell) => (cell ? getComputedStyle(cell, '::before').content : '');
    const error = document.getElementById('jahrgang-error');
    const seen = (row) => row.getClientRects().length > 0;
    return {
        status: document.getElementById('jahrgang-status').textContent,
        error: error.hidden ? '' : error.textContent,
        tableShown: !table.hidden,
        head: [...table.querySelectorAll('thead th')].filter(ofReport).map(text),
        rows: [...table.querySelectorAll('tbody tr')].filter(seen)
            .map((row) => [...row.cells].filter(ofReport).map(text)),
        kinds: [...table.querySelectorAll('tbody tr')].filter(seen).map((row) => row.className),
        saveEnabled: !document.getElementById('jahrgang-save').disabled,
        markupInTable: table.querySelectorAll('img, script, a, iframe').length,
        signs: [sign(verdict('ja')), sign(verdict('nein'))],
    };
}

// The report's rows (the head first) with their cells in the order of the view's head `head`,
// whose names are the report's (the view leaves some columns out and puts others first).
export function asShown(report, head) {
    const at = head.map((name) => report[0].indexOf(name));
    return report.map((row) => at.map((i) => row[i]));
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
const kLinesAboveHeader = 3;
function asCoordinatorsFile(example) {
    const text = Buffer.from(example).toString('latin1');
    const header = 'Nr;Nachname;Vorname;Kurs;PF1;PF2;3. Pr\xfcfungsfach;Pr\xfcfungsfach 4;P5 (m\xfcndl.);'
        + 'Besondere Lernleistung';
    const lines = ['sep=;', 'Kurswahl Abitur 2027 \x96 Stand 01.12.;;;;;;;;;', ';;;;Pr\xfcfungsf\xe4cher;;;;;'];
    return [...Buffer.from(`${lines.join('\r\n')}\r\n${header}${text.slice(text.indexOf('\r\n'))}`, 'latin1')];
}

// The example year group (Windows-1252, CRLF) under a header of two rows, as a school office's
// export writes it: a title, then the group heading over the numbered slot columns, then the
// columns' names; the pupils' lines thus two lines further down.
function asTwoRowHeaderFile(example) {
    const text = Buffer.from(example).toString('latin1');
    const lines = ['Gymnasium Musterstadt \x96 Kurswahl 2027;;;;;;;;;', ';;;;Pr\xfcfungsf\xe4cher;;;;;',
        'Nr;Nachname;Vorname;Kurs;1;2;3;4;5;BLL'];
    return [...Buffer.from(`${lines.join('\r\n')}${text.slice(text.indexOf('\r\n'))}`, 'latin1')];
}

// The example year group (Windows-1252, CRLF) under a header of two rows as a spreadsheet
// writes merged cells: the upper row names the columns and the slots' group, the lower one only
// numbers the slots; the pupils' lines thus one line further down.
function asMergedHeaderFile(example) {
    const text = Buffer.from(example).toString('latin1');
    const lines = ['Nr;Nachname;Vorname;Kurs;Pr\xfcfungsf\xe4cher;;;;;BLL', ';;;;1;2;3;4;5;'];
    return [...Buffer.from(`${lines.join('\r\n')}${text.slice(text.indexOf('\r\n'))}`, 'latin1')];
}

// The example year group under the headers schools write: the file, how many lines further down
// its pupils stand, the sentence on the lines passed over, and the heads of its six choice
// columns. The identifying columns keep the example's names under every one of them.
export const kHeaderVariants = [
    {
        what: 'sep=, a title and PF1-style columns', file: 'kurswahl.csv', bytes: asCoordinatorsFile, down: kLinesAboveHeader,
        skipped: 'Die Zeilen 2 und 3 vor der Kopfzeile (Zeile 4) wurden übergangen.',
        choice: ['PF1', 'PF2', '3. Prüfungsfach', 'Prüfungsfach 4', 'P5 (mündl.)', 'Besondere Lernleistung'],
    },
    {
        what: 'a header of two rows, the slots numbered under their group', file: 'export.csv',
        bytes: asTwoRowHeaderFile, down: 2, skipped: 'Die Zeile 1 vor der Kopfzeile (Zeile 3) wurde übergangen.',
        choice: ['1', '2', '3', '4', '5', 'BLL'],
    },
    {
        what: 'a merged header of two rows: the names above, the numbers below', file: 'verbunden.csv',
        bytes: asMergedHeaderFile, down: 1, skipped: '', choice: ['1', '2', '3', '4', '5', 'BLL'],
    },
];

// The report's table as the variant's file gives it: the choice columns under the variant's
// names, each error's line number moved down.
export function variantReport(report, variant) {
    const named = [report[0].slice(0, 4).concat(variant.choice, report[0].slice(10)), ...report.slice(1)];
    return movedDown(named, variant.down);
}

// Runs in the page: how the view identifies the pupils: the first row's row headers, the
// identifying heads that sort, the first group choice's label and its number of entries, and the printed worklist's
// heads and first row (the page's copy for paper, made as at a print and emptied again).
export function identityInPage() {
    const table = document.getElementById('jahrgang-table');
    const texts = (cells) => [...cells].map((cell) => cell.textContent);
    const label = document.querySelector('#jahrgang-groups label');
    dispatchEvent(new Event('beforeprint'));
    const paper = document.querySelector('#jahrgang-paper table');
    const printed = { head: texts(paper?.tHead.rows[0].cells ?? []), first: texts(paper?.tBodies[0].rows[0].cells ?? []) };
    dispatchEvent(new Event('afterprint'));
    return {
        rowHeaders: texts(table.tBodies[0].rows[0].querySelectorAll('[role=rowheader], th[scope=row]')),
        sortable: texts(table.querySelectorAll('thead th.pupil button')),
        group: label ? label.firstChild.textContent : '',
        groups: label ? label.querySelector('select').options.length : 0,
        printed,
    };
}

// The report's rows with each error's line number moved down by `lines`.
function movedDown(rows, lines) {
    return rows.map((row) => row.map((cell) => cell.replace(/^Zeile (\d+)/, (_, n) => `Zeile ${Number(n) + lines}`)));
}

// A year group of `count` pupils (Nr, Nachname, Vorname, Klasse before the choice; when `wide`,
// a remark and an e-mail address after it, which make the table wider than a laptop's window):
// every third from the first with an unknown P5, every seventh from the fourth with an unknown
// P3 whose error text is long; the others fulfil every rule.
export function largeYearGroup(count, { wide = false } = {}) {
    const lines = Array.from({ length: count }, (_, i) => {
        const choice = i % 7 === 3 ? 'Deu;Spr;Mathe-Leistungskurs-mit-Zusatz;Nat;Ges' : i % 3 ? 'Deu;Spr;Mat;Nat;Ges' : 'Deu;Spr;Mat;Nat;Spo';
        const more = wide ? `;Bemerkung zur Wahl von Nummer ${i + 1};vorname${i + 1}.nachname${i + 1}@schule.example` : '';
        return `${i + 1};Nachname${i + 1};Vorname${i + 1};12${'abc'[i % 3]};${choice}${more}`;
    });
    const head = `Nr;Nachname;Vorname;Klasse;P1;P2;P3;P4;P5${wide ? ';Bemerkung;E-Mail' : ''}`;
    return [...Buffer.from(`${head}\n${lines.join('\n')}\n`, 'utf8')];
}

// The text of a table of `count` lines (Nr, Name, Klasse, P1 to P5), each pupil in a class of
// its own (K1, K2, ...), every choice fulfilling every rule: a file chosen by mistake, whose
// group column has as many values as lines.
export function classPerLine(count) {
    const lines = Array.from({ length: count }, (_, i) => `${i + 1};Name${i + 1};K${i + 1};Deu;Spr;Mat;Nat;Ges`);
    return `Nr;Name;Klasse;P1;P2;P3;P4;P5\n${lines.join('\n')}\n`;
}

// The row headers a row of largeYearGroup must have: the pupil, not the running number.
export const pupilOfLargeYearGroup = (number) => [`Nachname${number}`, `Vorname${number}`, `12${'abc'[(number - 1) % 3]}`];

// Runs in the page: every body row by its running number (the column Nr), the texts of its
// cells marked as row headers (th scope=row) and of those with the role rowheader.
// Runs in the page after a sort or a filter: resolves once every row shown is in the table (the
// view puts the first slice in at once, the rest after painted frames, the box busy meanwhile).
export function settledInPage() {
    return new Promise((resolve) => {
        const wait = () => (document.getElementById('jahrgang-scroll').hasAttribute('aria-busy')
            ? requestAnimationFrame(() => setTimeout(wait)) : resolve());
        wait();
    });
}

export async function rowHeadersInPage() {
    // Every row shown in the table first (settledInPage; a function run in the page has no other).
    await new Promise((resolve) => {
        const wait = () => (document.getElementById('jahrgang-scroll').hasAttribute('aria-busy')
            ? requestAnimationFrame(() => setTimeout(wait)) : resolve());
        wait();
    });
    const number = [...document.querySelectorAll('#jahrgang-table thead th')].findIndex((cell) => cell.textContent === 'Nr');
    return [...document.querySelectorAll('#jahrgang-table tbody tr')].map((row) => ({
        number: row.cells[number].textContent,
        scoped: [...row.querySelectorAll('th[scope=row]')].map((cell) => cell.textContent),
        roles: [...row.querySelectorAll('[role=rowheader]')].map((cell) => cell.textContent),
    }));
}

// Runs in the page, once a table with the columns Nr and Nachname shows: the table's bearings
// (in CSS pixels, relative to its box) before and after its box is scrolled to the middle of its
// rows and to its right end. The box is first brought to the top of the window, so that what is
// seen at a point can be asked for.
export async function bearingsInPage() {
    const frames = (n) => new Promise((resolve) => {
        const next = () => (n-- > 0 ? requestAnimationFrame(next) : resolve());
        next();
    });
    const box = document.getElementById('jahrgang-scroll');
    const table = document.getElementById('jahrgang-table');
    const column = (name) => [...table.tHead.rows[0].cells].find((cell) => cell.textContent === name);
    const at = (element) => {
        const rect = element.getBoundingClientRect();
        const boxRect = box.getBoundingClientRect();
        return { left: rect.left - boxRect.left, top: rect.top - boxRect.top, right: rect.right - boxRect.left };
    };
    box.scrollTop = 0;
    box.scrollLeft = 0;
    box.scrollIntoView({ block: 'start' });
    await frames(2);
    const before = { name: at(column('Nachname')), p1: at(column('P1')) };
    box.scrollTop = (box.scrollHeight - box.clientHeight) / 2;
    box.scrollLeft = box.scrollWidth - box.clientWidth;
    await frames(2);
    const boxRect = box.getBoundingClientRect();
    const head = at(table.tHead);
    const nameHead = column('Nachname').getBoundingClientRect();
    // What is seen in the surname's column just below the box's top edge and just below the head.
    const seen = (y) => {
        const element = document.elementFromPoint(nameHead.left + 3, boxRect.top + y)?.closest('th, td');
        return element && { text: element.textContent, role: element.getAttribute('role'), ...at(element) };
    };
    return {
        boxHeight: boxRect.height,
        viewport: innerHeight,
        scrolled: { top: box.scrollTop, left: box.scrollLeft },
        headTop: head.top,
        before,
        after: { name: at(column('Nachname')), p1: at(column('P1')) },
        atHead: seen(3),
        atFirstRow: seen(head.top + table.tHead.getBoundingClientRect().height + 3),
    };
}

// Runs in the page: lays it out with its rules for paper in force and those for the screen
// not (each @media rule's print queries made to hold always, its screen queries never), as far
// as that goes on a screen: no pages, no running heads. Resolves with what the view then shows,
// after putting the rules back.
export async function onPaperInPage() {
    const changed = [];
    const visit = (rules) => {
        for (const rule of rules) {
            if (rule instanceof CSSMediaRule) {
                const text = rule.media.mediaText;
                const queries = text.split(',').map((q) => q.trim())
                    .filter((q) => !/^(only\s+)?screen\b/i.test(q))
                    .map((q) => q.replace(/^(only\s+)?print\b/i, 'all'));
                changed.push([rule, text]);
                rule.media.mediaText = queries.join(', ') || 'not all';
            }
            if (rule.cssRules) visit(rule.cssRules);
        }
    };
    for (const sheet of document.styleSheets) visit(sheet.cssRules);
    try {
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        const box = document.getElementById('jahrgang-scroll');
        const table = document.getElementById('jahrgang-table');
        const style = (element) => getComputedStyle(element);
        const cells = [...table.querySelectorAll('th, td')];
        const rows = [...table.querySelectorAll('tbody tr')].filter((row) => row.getClientRects().length > 0);
        const tableRect = table.getBoundingClientRect();
        const lines = (cell) => {
            const range = document.createRange();
            range.selectNodeContents(cell);
            return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
        };
        const errors = rows.filter((row) => row.className === 'error').map((row) => row.querySelector('.result'));
        return {
            hidden: ['to-jahrgang', 'jahrgang-drop', 'jahrgang-controls', 'frame']
                .filter((id) => document.getElementById(id).getClientRects().length === 0),
            shown: ['jahrgang-status', 'jahrgang-count'].filter((id) => document.getElementById(id).getClientRects().length > 0),
            box: { overflow: style(box).overflow, maxHeight: style(box).maxHeight },
            table: { display: style(table).display, layout: style(table).tableLayout },
            head: { display: style(table.tHead).display, position: style(table.tHead).position },
            bodies: [...new Set([...table.tBodies].map((body) => `${style(body).display} ${style(body).contentVisibility ?? ''}`.trim()))],
            rows: [...new Set(rows.map((row) => `${style(row).display} ${style(row).breakInside}`))],
            positions: [...new Set(cells.map((cell) => style(cell).position))],
            page: { scrollWidth: document.scrollingElement.scrollWidth, width: innerWidth },
            tableFits: tableRect.right <= box.getBoundingClientRect().right + 1 && tableRect.left >= -1,
            headCells: [...table.tHead.rows[0].cells].filter((cell) => cell.getBoundingClientRect().right > tableRect.right + 1)
                .map((cell) => cell.textContent),
            shownRows: rows.length,
            // Error texts wider than their cells (cut or spilling over the border), and how
            // many of them take several lines.
            errorsCut: errors.filter((cell) => cell.scrollWidth > cell.clientWidth + 1).map((cell) => cell.textContent),
            errorsWrapped: errors.filter((cell) => lines(cell) > 1).length,
            errors: errors.length,
        };
    } finally {
        for (const [rule, text] of changed) rule.media.mediaText = text;
    }
}

// Runs in the page: each row the filters show by its class (its third cell, after the names)
// and result, to hold a printout against.
export async function printedRowsInPage() {
    // Every row shown in the table first (settledInPage; a function run in the page has no other).
    await new Promise((resolve) => {
        const wait = () => (document.getElementById('jahrgang-scroll').hasAttribute('aria-busy')
            ? requestAnimationFrame(() => setTimeout(wait)) : resolve());
        wait();
    });
    return [...document.querySelectorAll('#jahrgang-table tbody tr')].map((row) => ({
        class: row.cells[2].textContent,
        result: row.querySelector('.result').textContent,
        shown: true,
    }));
}

// The heads of the printed worklist: the identifying columns, the result and the choice.
export const kWorklist = ['Nachname', 'Vorname', 'Klasse', 'Ergebnis', 'P1', 'P2', 'P3', 'P4', 'P5'];

// What a printout of largeYearGroup(count) lacks, read back as text (pdftotext -layout, pages
// split at form feeds): several pages, the title line (the file, the filters, the rows, the
// date) and the summary on the first, no exams per subject (not asked for), the worklist's heads
// written across on every page and no other column, exactly the rows shown (counted by their
// classes, 12a to 12c) and each shown result whole, its words in order (a word may break after
// its hyphens, never inside).
export function printoutProblems(text, count, rows) {
    const problems = [];
    const pages = text.split('\f').filter((page) => page.trim());
    if (pages.length < 2) problems.push(`${pages.length} pages`);
    if (!/^\s*„[^“]+“ – .*: [\d.]+ von [\d.]+ Zeilen – \d\d\.\d\d\.\d{4}\n/.test(pages[0] ?? '')) problems.push('no title line');
    if (!pages[0]?.includes(`${count.toLocaleString('de-DE')} Schülerinnen und Schüler`)) problems.push('no summary on the first page');
    if (text.includes('Prüfungen je Fach')) problems.push('the exams per subject, not asked for');
    pages.forEach((page, i) => {
        const words = page.split(/\s+|(?<=-)/);
        if (!inOrder(words, kWorklist.join(' '))) problems.push(`page ${i + 1} lacks the worklist's head`);
        if (words.includes('Nr')) problems.push(`page ${i + 1} has a column off the worklist`);
    });
    const words = pages.join('\n').split(/\s+|(?<=-)/);
    const classes = words.filter((word) => /^12[abc]$/.test(word)).length;
    const shown = rows.filter((row) => row.shown);
    if (classes !== shown.length) problems.push(`${classes} rows printed, ${shown.length} shown`);
    for (const row of shown) {
        if (!inOrder(words, row.result)) problems.push(`not whole: ${row.result}`);
    }
    return problems;
}

// Whether the words of text stand in words in this order (not necessarily next to each other:
// a cell's lines lie between other cells' texts).
function inOrder(words, text) {
    const wanted = text.split(/\s+|(?<=-)/).filter(Boolean);
    for (let start = words.indexOf(wanted[0]); start >= 0; start = words.indexOf(wanted[0], start + 1)) {
        let at = start;
        if (wanted.every((word) => (at = words.indexOf(word, at)) >= 0 && ++at)) return true;
    }
    return false;
}

// A school's export of `count` pupils as a coordinator gets it (UTF-8, ';'): Name, Vorname,
// Tutor, a remark, an e-mail address, PF1 to PF5, BLL (mostly empty) and two empty columns
// that the spreadsheet left at the end. The choices cycle through valid ones and ones with an
// open rule or an error, written as schools write them (full names, some short forms).
export function schoolExport(count) {
    const surnames = ['Albrecht', 'Bäcker', 'Cramer', 'Dietrich', 'Engel', 'Fischer', 'Günther', 'Hoffmann',
        'Jäger', 'Krüger', 'Lehmann', 'Möller', 'Neumann', 'Otto', 'Peters', 'Richter', 'Schäfer', 'Schmidt',
        'Schneider-Wiesenthal', 'Vogel', 'Wagner', 'Weber', 'Zimmermann', 'Özdemir'];
    const givenNames = ['Lena', 'Jonas', 'Sophie', 'Paul', 'Mia', 'Ben', 'Emma', 'Leon', 'Hannah', 'Finn', 'Marie',
        'Elias', 'Anna-Katharina', 'Jakob', 'Clara', 'Maximilian'];
    const tutors = ['Ber', 'Kno', 'Mül', 'Sch', 'Wei'];
    const remarks = ['', '', 'Nachprüfung', '', 'Wechsel aus 11c', '', '', 'BLL angemeldet'];
    const choices = [
        'Deutsch;Englisch;Mathematik;Biologie;Geschichte;', 'Mathematik;Physik;Deutsch;Englisch;Ethik;',
        'Englisch;Deutsch;Mathematik;Chemie;Geschichte;MN', 'Deutsch;Englisch;Mathematik;Physik;;',
        'Deutsch;Englisch;Mathematik;Physik;Informatik;', 'Englisch;Französisch;Mathematik;Biologie;Geschichte;',
        'Deutsch;Geschichte;Mathematik;Biologie;Französisch;', 'Mathematik;Deutsch;Geschichte;Chemie;Sozialkunde;',
        ';;;;;', 'Deutsch;Englisch;Mathemattik;Physik;Geschichte;', 'Biologie;Englisch;Geschichte;Mathematik;Kunst;',
    ];
    const lines = Array.from({ length: count }, (_, i) => {
        const surname = surnames[i % surnames.length];
        const given = givenNames[(i * 7) % givenNames.length];
        const mail = `${given}.${surname}`.toLowerCase().replace(/[^a-z.]/g, '') + `${i}@schule.example`;
        return `${surname};${given};${tutors[i % tutors.length]};${remarks[i % remarks.length]};${mail};`
            + `${choices[(i * 5) % choices.length]};;`;
    });
    const header = 'Name;Vorname;Tutor;Bemerkung;E-Mail;PF1;PF2;PF3;PF4;PF5;BLL;;';
    return [...Buffer.from(`${header}\r\n${lines.join('\r\n')}\r\n`, 'utf8')];
}

// A school's file of `pupils` pupils as a German school saves it from its spreadsheet
// (Windows-1252, ';', CRLF): the running number, long names (double surnames, two first names,
// umlauts), class and tutor, the five exams under "#. Prüfungsfach" and the BLL, with subjects
// and fields written out, then a remark (one in quotes, holding a semicolon) and an e-mail
// address: 13 columns. The choices are those of docs/jahrgang-beispiel.csv with every subject
// written out (a subject the school does not teach replaced by one it does), so that most rows
// fulfil every rule, some leave a rule open and some have an error. The same bytes every time.
export function schoolYearGroup(pupils) {
    const surnames = ['Schubert-Leutheusser', 'Müller-Lüdenscheidt', 'Schäfer-Gümbel', 'Großmann-Weißenfels',
        'Özdemir-Hoffmann', 'Bräuer', 'von Löwenstein-Wertheim', 'Köhler', 'Jäger-Überall', 'Nguyen-Thießen',
        'Zimmermann', 'Krüger-Bösch', 'Dürrschmidt', 'Wöllner-Fuchs', 'Hähnel', 'Ackermann-Strüver'];
    const givenNames = ['Anna-Maria Charlotte', 'Jörg-Friedrich Maximilian', 'Zoë Élise', 'Lukas Benedikt',
        'Marie-Sophie Luise', 'Björn', 'Hannah Katharina', 'Jan-Ole', 'Süheyla', 'Ferdinand Johannes',
        'Lea-Jolien', 'Mats', 'Friederike Amalie', 'Ömer', 'Clara-Bérénice', 'Konstantin Leopold'];
    const tutors = ['Fr. Schmidt-Hübner', 'Hr. Wöhler', 'Fr. Dr. Kästner', 'Hr. Lorenz-Maaß', 'Fr. Ibrahimi'];
    const remarks = ['', '', 'Nachprüfung Mathematik angemeldet', '', 'Wechsel aus 11c zum Halbjahr', '', '',
        '"BLL-Thema noch nicht abgegeben; Gespräch am 14.01."'];
    const mn = 'mathematisch-naturwissenschaftlich';
    const choices = [
        'Deutsch;Englisch;Mathematik;Biologie;Geschichte;', 'Mathematik;Physik;Deutsch;Englisch;Ethik;',
        `Englisch;Deutsch;Mathematik;Chemie;Geschichte;${mn}`, 'Deutsch;Mathematik;Geschichte;Biologie;Französisch;',
        'Deutsch;Englisch;Mathematik;Physik;;', 'Deutsch;Englisch;Mathematik;Physik;Informatik;',
        'Englisch;Französisch;Mathematik;Biologie;Geschichte;', 'Deutsch;Englisch;Mathemattik;Physik;Geschichte;',
        'Deutsch;Informatik;Mathematik;Physik;Geschichte;', 'Deutsch;Englisch;Mathematik;Physik;Englisch;',
        'Geschichte;Deutsch;Mathematik;Chemie;Geschichte;', 'Biologie;Deutsch;Englisch;Mathematik;Sozialkunde;',
        'Deutsch;Mathematik;Englisch;Geschichte;Kunst;sprachlich-literarisch-künstlerisch',
        'Deutsch;Englisch;Geschichte;Physik;Mathematik;',
        'Mathematik;Englisch;Deutsch;Physik;Ethik;gesellschaftswissenschaftlich', 'Deutsch;Französisch;Mathematik;Biologie;;',
        'Deutsch;;Mathematik;Physik;Geschichte;', 'Englisch;Biologie;Geschichte;Chemie;Deutsch;',
        'Deutsch;Englisch;Mathematik;Physik;kath. Religionslehre;', 'Deutsch;Französisch;Mathematik;Geschichte;Musik;',
        'Biologie;Geschichte;Englisch;;Ethik;', 'Deutsch;Englisch;Mathematik;Physik;Geschichte;',
        `Deutsch;Englisch;Mathematik;Physik;Geschichte;${mn}`, 'Deutsch;Französisch;Mathematik;Chemie;Geografie;',
        'Deutsch;Englisch;Mathematik;Biologie;Geografie;', 'Mathematik;Englisch;Deutsch;Physik;ev. Religionslehre;',
        'Deutsch;Englisch;Biologie;Geschichte;Mathematik;', `Deutsch;Englisch;Mathematik;Physik;Geschichte;${mn}`,
        'Deutsch;Englisch;;;;', 'Englisch;Mathematik;Deutsch;Chemie;ev. Religionslehre;',
    ];
    // A number below n, mixed from a counter (an integer hash), so that the picks do not follow
    // each other's pattern.
    let state = 2027;
    const next = (n) => {
        let x = Math.imul((state += 0x9e3779b9) ^ (state >>> 16), 0x85ebca6b);
        x = Math.imul(x ^ (x >>> 13), 0xc2b2ae35);
        return ((x ^ (x >>> 16)) >>> 0) % n;
    };
    const lines = Array.from({ length: pupils }, (_, i) => {
        const surname = surnames[next(surnames.length)];
        const given = givenNames[next(givenNames.length)];
        const ascii = (text) => text.toLowerCase().replace(/ä/g, 'ae').replace(/ö/g, 'oe').replace(/ü/g, 'ue')
            .replace(/ß/g, 'ss').normalize('NFD').replace(/[^a-z-]/g, '');
        const mail = `${ascii(given.split(' ')[0])}.${ascii(surname)}@gymnasium-musterstadt.example`;
        return `${i + 1};${surname};${given};12${'abcd'[next(4)]};${tutors[next(tutors.length)]};`
            + `${choices[next(choices.length)]};${remarks[next(remarks.length)]};${mail}`;
    });
    const header = 'Nr;Nachname;Vorname;Klasse;Tutor;1. Prüfungsfach;2. Prüfungsfach;3. Prüfungsfach;'
        + '4. Prüfungsfach;5. Prüfungsfach;BLL;Bemerkung;E-Mail';
    return [...Buffer.from(`${header}\r\n${lines.join('\r\n')}\r\n`, 'latin1')];
}

// Runs in the page with a file shown: what a coordinator sees of the worklist without scrolling.
// ruleBeyond: the heads, up to the seventh rule's, whose right edge is beyond the list's box;
// firstRows: how many rows lie wholly in the window; broken: the words (of the first 40 rows and
// the head) split over two lines elsewhere than after a hyphen; bar: whether, once the list is scrolled into
// view, the bar of choices is at the top of the window and the list below it.
export function worklistInPage() {
    const box = document.getElementById('jahrgang-scroll').getBoundingClientRect();
    const heads = [...document.querySelectorAll('#jahrgang-table thead th')];
    const lastRule = heads.filter((cell) => cell.classList.contains('rule')).at(-1);
    const broken = [];
    const rows = [...document.querySelectorAll('#jahrgang-table tr')].slice(0, 41);
    for (const cell of rows.flatMap((row) => [...row.cells])) {
        const text = cell.firstChild && cell.firstChild.nodeType === Node.TEXT_NODE ? cell.firstChild
            : cell.querySelector('button') && cell.querySelector('button').firstChild;
        if (!text || cell.classList.contains('other'))
            continue;
        const range = document.createRange();
        // A word's parts between its hyphens: a line may end after a hyphen.
        for (const match of text.textContent.matchAll(/[^\s-]+-?/g)) {
            range.setStart(text, match.index);
            range.setEnd(text, match.index + match[0].length);
            // WebKit gives a word after a line's end an empty box there too.
            if (new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top))).size > 1)
                broken.push(match[0]);
        }
    }
    const firstRows = [...document.querySelectorAll('#jahrgang-table tbody tr')]
        .filter((row) => row.getBoundingClientRect().bottom <= Math.min(innerHeight, box.bottom)).length;
    document.getElementById('jahrgang-scroll').scrollIntoView();
    const bar = document.getElementById('jahrgang-bar').getBoundingClientRect();
    const atTop = Math.abs(bar.top) <= 1 && bar.bottom <= document.getElementById('jahrgang-scroll').getBoundingClientRect().top + 1;
    scrollTo(0, 0);
    return {
        ruleBeyond: heads.slice(0, heads.indexOf(lastRule) + 1)
            .filter((cell) => cell.getBoundingClientRect().right > box.right + 0.5).map((cell) => cell.textContent),
        firstRows,
        broken,
        bar: atTop,
        pageWidth: document.scrollingElement.scrollWidth - innerWidth,
    };
}
