// The printout's worklist: when the page is printed with the view shown, it starts with a title
// line (the file, what the filters show and how many, the date) and the file's summary; the rows
// shown (the filters and the sort apply) are copied into plain tables of kBlockRows rows each,
// only the worklist's columns (jahrgang_columns.js, onPaper), each block on a new page with the
// head repeated on every page; the copy is emptied after printing. Chromium's memory for printing
// one table grows faster than its rows (6,000 pupils in one table took 1.4 GB in the page's
// process, in blocks of 500 rows 0.8 GB), so the screen's table is not what is printed. A browser
// that prints without telling the page first prints the screen's table (jahrgang.css), which
// shows the same columns on paper.
//
// The worklist is printed across A4 (the school's paper): its rows are laid out at that width before
// printing, and when the last page would hold only a few of them, the print is made a little
// smaller so that the pages before take them (fit).
//
// Needs of the view (jahrgang_view.js): file, columns, shown, all, windowed and number;
// onPaper (jahrgang_columns.js), statusOf (jahrgang_table.js), filterWords (jahrgang_filter.js).
// Gives nothing: it answers the window's beforeprint and afterprint, and the bar's "Drucken".
// Hooks: clear, where "Drucken" waits for the next file's rows.
/* exported jahrgangPaper */

function jahrgangPaper(view) {
    const kBlockRows = 500;
    const paper = document.getElementById('jahrgang-paper');
    const print = document.getElementById('jahrgang-print');
    // A4 across (the worklist is wide), less its margins (12 mm each side), in CSS pixels; the
    // page's size for the browser.
    const kPageWidth = 273 * 96 / 25.4;
    const kPageHeight = 186 * 96 / 25.4;
    const kPageRule = '@page { size: A4 landscape; margin: 12mm; }';
    // A last page less full than this share of a page is taken in by the pages before, when the
    // print at one of these sizes (shares of its own) does it.
    const kFewRows = 1 / 3;
    const kScales = [0.94, 0.88, 0.82];

    function cell(tag, text) {
        const element = document.createElement(tag);
        element.textContent = text;
        return element;
    }

    // A cell's text on paper: what the BLL may replace breaks only between its subjects, each
    // with its slot („Englisch (P3) oder“ / „Biologie (P4)“).
    const paperText = (column, text) => column.kind === 'hints' ? text.replace(/ \(/g, '\u00a0(') : text;

    function block(records, columns) {
        const table = document.createElement('table');
        const head = table.createTHead().insertRow();
        for (const column of columns)
            head.appendChild(cell('th', column.head)).scope = 'col';
        const body = table.createTBody();
        for (const record of records) {
            const row = body.insertRow();
            row.className = view.statusOf(record.fields);
            for (const column of columns) {
                const heads = column.kind === 'pupil';
                const element = row.appendChild(cell(heads ? 'th' : 'td', paperText(column, record.fields[column.field])));
                if (heads)
                    element.scope = 'row';
                else
                    element.className = column.kind === 'choice' && column.head === 'BLL' ? 'bll' : column.kind;
            }
        }
        return table;
    }

    // The title line: the file, what shows of how many rows, and the date.
    function title() {
        const words = view.filterWords() || 'alle Zeilen';
        const date = new Date().toLocaleDateString('de-DE', { day: '2-digit', month: '2-digit', year: 'numeric' });
        return `„${view.file}“ – ${words}: ${view.number(view.shown.length)} von ` +
            `${view.number(view.all.length)} Zeilen – ${date}`;
    }

    // The pages that the copy's rows take at A4's width and height (the copy laid out out of
    // sight, as it prints), and how full the last one is (a share of a page). A copy wider than
    // the paper is printed smaller, to the paper's width: its pages are as much longer.
    function pagesTaken() {
        paper.classList.add('measuring');
        const top = paper.getBoundingClientRect().top;
        const pageHeight = kPageHeight * Math.max(1, paper.scrollWidth / kPageWidth);
        let used = 0, pages = 1;
        const newPage = () => { pages += 1; used = 0; };
        for (const table of paper.querySelectorAll('table')) {
            if (table.previousElementSibling && table.previousElementSibling.tagName === 'TABLE')
                newPage();
            else
                used = table.getBoundingClientRect().top - top;
            const head = table.tHead.getBoundingClientRect().height;
            used += head;
            for (const row of table.tBodies[0].rows) {
                const height = row.getBoundingClientRect().height;
                if (used + height > pageHeight) {
                    newPage();
                    used = head;
                }
                used += height;
            }
        }
        paper.classList.remove('measuring');
        return { pages, last: used / pageHeight };
    }

    // Makes the print smaller, step by step, while the last page holds only a few rows and a
    // smaller print saves it.
    function fit() {
        paper.style.setProperty('--paper-width', `${kPageWidth}px`);
        const first = pagesTaken();
        if (first.pages < 2 || first.last > kFewRows)
            return;
        for (const scale of kScales) {
            paper.style.setProperty('--paper-scale', scale);
            if (pagesTaken().pages < first.pages)
                return;
        }
        paper.style.removeProperty('--paper-scale');
    }

    addEventListener('beforeprint', () => {
        const shown = document.getElementById('jahrgang').classList.contains('shown');
        if (!shown || !view.columns || view.windowed())
            return;
        const columns = view.columns.list.filter(view.onPaper);
        const copy = document.createDocumentFragment();
        copy.appendChild(cell('p', title())).className = 'paper-title';
        copy.appendChild(cell('p', document.getElementById('jahrgang-status').textContent));
        for (let at = 0; at < view.shown.length; at += kBlockRows)
            copy.appendChild(block(view.shown.slice(at, at + kBlockRows), columns));
        paper.replaceChildren(copy);
        paper.style.removeProperty('--paper-scale');
        document.head.appendChild(cell('style', kPageRule)).id = 'jahrgang-page';
        if (view.shown.length <= kBlockRows)
            fit();
    });
    addEventListener('afterprint', () => {
        paper.replaceChildren();
        const page = document.getElementById('jahrgang-page');
        if (page)
            page.remove();
    });
    print.addEventListener('click', () => window.print());
    document.getElementById('jahrgang').addEventListener('jahrgang-summary', () => {
        print.disabled = document.getElementById('jahrgang-table').hidden;
    });

    return { hooks: { clear: () => { print.disabled = true; } } };
}
