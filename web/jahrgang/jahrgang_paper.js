// The printout's worklist: when the page is printed with the view shown, the rows shown (the
// filters and the sort apply) are copied into plain tables of kBlockRows rows each, only the
// worklist's columns (the identifying ones, the result and the choice), each block on a new page
// with the head repeated on every page; the copy is emptied after printing. Chromium's memory for
// printing one table grows faster than its rows (6,000 pupils in one table took 1.4 GB in the
// page's process, in blocks of 500 rows 0.8 GB), so the screen's table is not what is printed. A
// browser that prints without telling the page first prints the screen's table
// (jahrgang.css), which shows the same columns on paper.
//
// Needs of the view (jahrgang_view.js): columns, shown and windowed; onPaper
// (jahrgang_columns.js).
// Gives nothing: it answers the window's beforeprint and afterprint.
/* exported jahrgangPaper */

function jahrgangPaper(view) {
    const kBlockRows = 500;
    const paper = document.getElementById('jahrgang-paper');

    function cell(tag, text) {
        const element = document.createElement(tag);
        element.textContent = text;
        return element;
    }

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
                const element = row.appendChild(cell(heads ? 'th' : 'td', record.fields[column.field]));
                if (heads)
                    element.scope = 'row';
                else if (column.kind === 'result')
                    element.className = 'result';
            }
        }
        return table;
    }

    addEventListener('beforeprint', () => {
        const shown = document.getElementById('jahrgang').classList.contains('shown');
        if (!shown || !view.columns || view.windowed())
            return;
        const columns = view.columns.list.filter(view.onPaper);
        const blocks = document.createDocumentFragment();
        for (let at = 0; at < view.shown.length; at += kBlockRows)
            blocks.appendChild(block(view.shown.slice(at, at + kBlockRows), columns));
        paper.replaceChildren(blocks);
    });
    addEventListener('afterprint', () => paper.replaceChildren());

    return {};
}
