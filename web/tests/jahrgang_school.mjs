// A school's file as coordinators have them, for the worklist's tests: 13 columns with long
// heads („1. Prüfungsfach“ …), a class and a tutor group, long double names, subjects written
// out („kath. Religionslehre“), the BLL's field written out („mathematisch-naturwissenschaftlich“),
// a remark and an e-mail address; Windows-1252, ';' and CRLF, as Excel saves it. Every fifth
// choice has a rule open (rule 6, with rule 3 in every other), every seventh an error.
const kSurnames = ['Schubert-Leutheusser', 'Herrmann', 'Wolf', 'Köhler', 'Schmitt', 'Müller-Lüdenscheidt',
    'Özdemir', 'Albrecht', 'Zimmermann', 'Fröhlich', 'Bäcker', 'Nguyen'];
const kGivenNames = ['Anna-Maria Charlotte', 'Jörg', 'Maximilian', 'Sophie', 'Ben', 'Hannah-Luise', 'Elias',
    'Clara', 'Friedrich-Wilhelm', 'Mia'];
const kValid = [
    'Deutsch;Mathematik;Englisch;Biologie;kath. Religionslehre;mathematisch-naturwissenschaftlich',
    'Mathematik;Physik;Deutsch;Englisch;ev. Religionslehre;sprachlich-literarisch-künstlerisch',
    'Englisch;Deutsch;Mathematik;Chemie;Geschichte;',
    'Deutsch;Geschichte;Mathematik;Biologie;Französisch;gesellschaftswissenschaftlich',
    'Mathematik;Deutsch;Geschichte;Chemie;Sozialkunde;',
];
// Rules open: no P5 and no social science (rules 3 and 6); no social science (rule 6).
const kOpen = ['Deutsch;Englisch;Mathematik;Physik;;', 'Mathematik;Biologie;Deutsch;Englisch;Kunst;'];
const kError = 'Englisch;Französisch;Deutsch;Geschichte;Sozialkunde;';  // two written languages
export const kSchoolHead = 'Nr;Name;Vorname;Klasse;Tutor;1. Prüfungsfach;2. Prüfungsfach;3. Prüfungsfach;' +
    '4. Prüfungsfach;5. Prüfungsfach;BLL;Bemerkung;E-Mail';

// The file's lines (without the head), pupil i of `count`: its class 12a to 12d, tutor T1 to T6.
export function schoolLines(count) {
    return Array.from({ length: count }, (_, i) => {
        const choice = i % 7 === 6 ? kError : i % 5 === 4 ? kOpen[i % 2] : kValid[i % kValid.length];
        const surname = kSurnames[i % kSurnames.length];
        const remark = i % 9 === 0 ? 'Nachprüfung im Fach Mathematik angemeldet' : '';
        return `${i + 1};${surname};${kGivenNames[(i * 3) % kGivenNames.length]};12${'abcd'[i % 4]};` +
            `T${1 + (i % 6)};${choice};${remark};${surname.toLowerCase().replace(/[^a-z]/g, '')}${i}@schule.example`;
    });
}

// The file's bytes.
export const schoolFile = (count) =>
    [...Buffer.from(`${kSchoolHead}\r\n${schoolLines(count).join('\r\n')}\r\n`, 'latin1')];

// Runs in the page with a file shown: what a coordinator sees of the worklist without scrolling.
// ruleBeyond: the heads, up to the seventh rule's, whose right edge is beyond the list's box;
// firstRows: how many rows lie wholly in the window; broken: the cells (of the first 40 rows and
// the head) with a word split over two lines; bar: whether, once the list is scrolled into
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
        for (const match of text.textContent.matchAll(/\S+/g)) {
            range.setStart(text, match.index);
            range.setEnd(text, match.index + match[0].length);
            if (new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size > 1)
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
