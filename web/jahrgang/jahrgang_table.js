// The view's table: its head and its rows, both built by walking the table of columns
// (jahrgang_columns.js), so that a column is added in one place.
//
// On screen each row is a grid of its own with the same columns (the style below the table's
// rules, written by jahrgang_layout.js once the rows are known), and the rows come in bodies of
// kSliceRows each that the browser lays out and paints only while they are near the view
// (content-visibility): a year group of thousands costs what the rows in view cost, when it is
// filled, filtered, sorted or scrolled. The pupil's identifying columns come first and stay at
// the left, the head stays at the top. On a phone each row is a block of lines, on paper the same
// elements are laid out as a plain table (jahrgang.css). Roles are set on every element, as a
// table's elements laid out as grids lose them in some browsers.
//
// Needs of the view (jahrgang_view.js): its state (source, queue, all, shown, placing, rest,
// columns), kTaskMs, windowed, progress, number and afterFrame; makeColumns (jahrgang_columns.js),
// showWindow (jahrgang_window.js) and pupilButton (jahrgang_pupil.js).
// Gives: head and rows (for the page's C++), statusOf, isMet, buildHead, records, rowOf and place.
// Hooks: clear, where it empties the table and stops the last file's placing.
/* exported jahrgangTable */

function jahrgangTable(view) {
    // A slice's rows are laid out the first time the slice comes into view, each as a grid,
    // about half a millisecond a row in Chromium: 50 rows keep that frame short, while filling
    // and while scrolling, and still fill a tall window.
    const kSliceRows = 50;
    // A table of up to this many rows is filled within a few frames: nothing says how far.
    const kSaidRows = 4 * kSliceRows;
    const table = document.getElementById('jahrgang-table');
    // The description of the rows (web/jahrgang/jahrgang_rows.h): `columns`, each with its role
    // (the row's status, the file's identifying, choice and carried columns, the result, the
    // verdicts, the hints, the error) and head, and the words of the statuses. Every column is
    // found by its role (statusOf, makeColumns). The view's columns are chosen once the rows are
    // known (buildHead).
    function head(description) {
        view.source = description;
        status = description.columns.findIndex((column) => column.role === 'status');
        table.hidden = false;
    }
    let status = 0;  // the field of a row's status

    // A row's status: one of the description's statuses (met, open, error), also its class.
    const statusOf = (fields) => fields[status];
    const isMet = (fields) => fields[status] === view.source.statuses.met;

    // The head's cell of each column: its head, and the full name (a rule's, the file's head of
    // a choice) as title and for screen readers. An identifying column's (pinned or not), the
    // result's and each rule's head is a button that sorts by it (jahrgang_switch.js), which knows its column by its
    // place in the list of columns (data-column).
    function headCell(column, place) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.setAttribute('role', 'columnheader');
        cell.className = column.kind;
        if (column.title) {
            cell.title = column.title;
            cell.setAttribute('aria-label', column.title);
        }
        if (column.identifying || column.kind === 'result' || column.kind === 'rule') {
            cell.dataset.head = column.head;  // for the printout (jahrgang.css)
            const button = cell.appendChild(document.createElement('button'));
            button.type = 'button';
            button.className = 'sort';
            button.textContent = column.head;
            button.dataset.column = place;
            if (column.kind === 'rule')
                button.setAttribute('aria-label', `Regel ${column.head}: ${column.title}`);
        } else {
            cell.textContent = column.head;
        }
        return cell;
    }

    // Chooses the columns for the rows read (makeColumns) and writes the head.
    function buildHead() {
        view.columns = view.makeColumns(view.source, view.queue);
        const row = document.createElement('tr');
        row.setAttribute('role', 'row');
        view.columns.list.forEach((column, place) => row.appendChild(headCell(column, place)));
        table.tHead.replaceChildren(row);
    }

    // The rows wait in a queue until the file is read; then they are put into the table slice
    // by slice (fill). A row has a field for each column of the description.
    function rows(bytes) {
        const all = view.fieldsOf(bytes);
        const perRow = view.source.columns.length;
        for (let at = 0; at + perRow <= all.length; at += perRow)
            view.queue.push(all.slice(at, at + perRow));
    }

    // A row's element: a cell per column, the identifying ones heading the row. A verdict's
    // cell holds its word, and its class draws the sign (jahrgang.css).
    function rowOf(fields) {
        const row = document.createElement('tr');
        row.className = statusOf(fields);
        row.setAttribute('role', 'row');
        for (const column of view.columns.list) {
            const heads = column.kind === 'pupil';
            const cell = document.createElement(heads ? 'th' : 'td');
            if (heads)
                cell.scope = 'row';
            cell.setAttribute('role', heads ? 'rowheader' : 'cell');
            const text = column.field < 0 ? '' : fields[column.field];
            if (column.kind === 'rule')
                cell.className = text;
            else if (column.kind === 'result' || column.kind === 'window' || column.kind === 'other')
                cell.className = column.kind;
            cell.textContent = text;
            row.appendChild(cell);
        }
        return row;
    }

    // Puts the records' rows into the table in new bodies of kSliceRows each, after those there
    // are. Each body says how many rows it has and how tall they are, as near as their texts
    // and the columns' widths tell (estimate, jahrgang_layout.js), for the browser to take until
    // it lays them out: the box scrolls to its true end at once.
    function slices(records) {
        for (let at = 0; at < records.length; at += kSliceRows) {
            const body = document.createElement('tbody');
            body.setAttribute('role', 'rowgroup');
            let height = 0;
            for (const record of records.slice(at, at + kSliceRows)) {
                body.appendChild(elementOf(record));
                height += view.estimate(record.fields);
            }
            body.style.setProperty('--rows', body.rows.length);
            body.style.setProperty('--height', `${Math.round(height)}px`);
            table.appendChild(body);
        }
    }

    // The rows read become records: their fields, their place in the file and, once built,
    // their element (a windowed table keeps none, jahrgang_window.js).
    function records() {
        view.all = view.queue.map((fields, index) => ({ fields, index, row: null }));
        view.queue = [];
    }

    // A record's row, built the first time it is asked for, with "im Fenster zeigen"
    // (jahrgang_pupil.js), which finds the row's choice by its place in the file.
    function elementOf(record) {
        if (!record.row) {
            record.row = rowOf(record.fields);
            view.pupilButton(record.row, record.index);
        }
        return record.row;
    }

    // The rows go in one change of the table (a change per body took 50 ms for 200 bodies).
    const rowHeight = () => parseFloat(getComputedStyle(table).getPropertyValue('--row-height'));

    function removeBodies() {
        if (table.tBodies.length)
            table.replaceChildren(table.tHead);
    }

    // Puts `records` into the table as the rows shown, in this order, in place of those there:
    // at once the rows that fill the box (the browser lays out rows it has just been given, in
    // view or not: few keep the frame after a sort or a filter short), then after each
    // painted frame slices for up to the view's kTaskMs, saying how far it is; then done(). So a
    // filter turned off or a sort never holds the page for long. A table of more
    // rows than a year group has shows only the rows near the view (jahrgang_window.js). A newer
    // placing (a newer file, filter or sort) stops this one's rest; view.rest() puts it in at
    // once.
    function place(records, done) {
        const placing = ++view.placing;
        const box = document.getElementById('jahrgang-scroll');
        let next = 0;
        let first = true;
        view.shown = records;
        removeBodies();
        view.rest = null;
        if (view.windowed()) {
            view.showWindow(true);
            done();
            return;
        }
        const task = (all) => {
            if (placing !== view.placing)
                return;
            const until = first ? 0 : performance.now() + view.kTaskMs;
            // The first slice only as many rows as the box shows at most (rows of --row-height).
            const slice = first ? Math.max(1, Math.ceil(box.clientHeight / rowHeight())) : kSliceRows;
            first = false;
            do {
                const end = Math.min(records.length, next + Math.min(slice, kSliceRows));
                slices(records.slice(next, end));
                next = end;
            } while (next < records.length && (all || performance.now() < until));
            view.rest = next < records.length ? () => task(true) : null;
            if (view.rest) {
                box.setAttribute('aria-busy', 'true');
                if (records.length > kSaidRows)
                    view.progress(`Tabelle: ${view.number(next)} von ${view.number(records.length)} Zeilen …`);
                view.afterFrame(() => task(false));
            } else {
                box.removeAttribute('aria-busy');
                view.progress('');
                done();
            }
        };
        task(false);
    }

    // Empties the table for the next file and stops the last one's placing.
    function clear() {
        table.tHead.replaceChildren();
        removeBodies();
        view.placing += 1;
        view.rest = null;
        view.queue = [];
        view.all = [];
        view.shown = [];
        view.source = null;
        view.columns = null;
        table.hidden = true;
    }

    return { head, rows, statusOf, isMet, buildHead, records, rowOf, place, hooks: { clear } };
}
