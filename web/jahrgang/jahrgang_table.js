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
/* exported jahrgangTable */

// Gives the view (jahrgang_view.js) head, rows, buildHead, rowOf, slices, records, elementOf, place
// and clearTable.
function jahrgangTable(view) {
    // A slice's rows are laid out the first time the slice comes into view, each as a grid,
    // about half a millisecond a row in Chromium: 50 rows keep that frame short, while filling
    // and while scrolling, and still fill a tall window.
    var kSliceRows = 50;
    var kTaskMs = 25;
    var table = document.getElementById('jahrgang-table');
    var fieldsOf = function(
        bytes) { return new TextDecoder().decode(bytes).split(String.fromCharCode(0)); };

    // The head as the file gave it: its names, then the report's added columns (the result, the
    // rules, the hints and the error). `kinds` has a letter per column of the file (see
    // makeColumns). The view's columns are chosen once the rows are known (buildHead).
    view.head = function(names, kinds, rules, added) {
        view.source = {names: fieldsOf(names).slice(0, -1), kinds: kinds, rules: rules, added: added};
        table.hidden = false;
    };

    // The head's cell of each column: a rule's number with its name as title and for screen
    // readers; an identifying column's name on a button that sorts by it (jahrgang_switch.js).
    function headCell(column) {
        var cell = document.createElement('th');
        cell.scope = 'col';
        cell.setAttribute('role', 'columnheader');
        cell.className = column.kind;
        if (column.title) {
            cell.title = column.title;
            cell.setAttribute('aria-label', column.title);
        }
        if (column.kind === 'pupil') {
            cell.dataset.head = column.head;  // for the printout (jahrgang.css)
            var button = cell.appendChild(document.createElement('button'));
            button.type = 'button';
            button.className = 'sort';
            button.textContent = column.head;
            button.jahrgangColumn = column;
        } else {
            cell.textContent = column.head;
        }
        return cell;
    }

    // Chooses the columns for the rows read (makeColumns) and writes the head.
    view.buildHead = function() {
        view.columns = view.makeColumns(view.source, view.queue);
        var row = document.createElement('tr');
        row.setAttribute('role', 'row');
        view.columns.list.forEach(function(column) { row.appendChild(headCell(column)); });
        table.tHead.replaceChildren(row);
    };

    // The rows wait in a queue until the file is read; then they are put into the table slice
    // by slice (fill). A row's fields: its kind, its cells as read, the result, the verdicts as
    // their words, the hints and the error.
    view.rows = function(bytes) {
        var all = fieldsOf(bytes);
        var perRow = 1 + view.source.kinds.length + view.source.added;
        for (var at = 0; at + perRow <= all.length; at += perRow) {
            view.queue.push(all.slice(at, at + perRow));
        }
    };

    // A row's element: a cell per column, the identifying ones heading the row. A verdict's
    // cell holds its word, and its class draws the sign (jahrgang.css).
    view.rowOf = function(fields) {
        var row = document.createElement('tr');
        row.className = fields[0];
        row.setAttribute('role', 'row');
        row.jahrgangFields = fields;
        view.columns.list.forEach(function(column) {
            var heads = column.kind === 'pupil';
            var cell = document.createElement(heads ? 'th' : 'td');
            if (heads)
                cell.scope = 'row';
            cell.setAttribute('role', heads ? 'rowheader' : 'cell');
            var text = column.field < 0 ? '' : fields[column.field];
            if (column.kind === 'rule' || column.kind === 'result' || column.kind === 'window')
                cell.className = column.kind === 'rule' ? text : column.kind;
            cell.textContent = text;
            row.appendChild(cell);
        });
        return row;
    };

    // Puts rows into the table in new bodies of kSliceRows each, after those there are.
    view.slices = function(rows) {
        for (var at = 0; at < rows.length; at += kSliceRows) {
            var body = document.createElement('tbody');
            body.setAttribute('role', 'rowgroup');
            body.append.apply(body, rows.slice(at, at + kSliceRows));
            body.style.setProperty('--rows', body.rows.length);
            table.appendChild(body);
        }
    };

    // The rows read become records: their fields, their place in the file and, once built,
    // their element (a windowed table keeps none, jahrgang_window.js).
    view.records = function() {
        view.all = view.queue.map(function(fields, index) { return {fields: fields, index: index, row: null}; });
        view.queue = [];
    };

    // A record's row, built the first time it is asked for, with "im Fenster zeigen"
    // (jahrgang_pupil.js), which finds the row's choice by its place in the file.
    view.elementOf = function(record) {
        if (!record.row) {
            record.row = view.rowOf(record.fields);
            view.pupilButton(record.row, record.index);
        }
        return record.row;
    };

    function removeBodies() {
        Array.prototype.slice.call(table.tBodies).forEach(function(body) { body.remove(); });
    }

    // Puts `records` into the table as the rows shown, in this order, in place of those there:
    // slice by slice for up to kTaskMs (one slice when `first`: the task that shows the summary
    // has done enough), the rest after each painted frame, saying how far it is; then done(). So
    // a filter turned off or a sort never holds the page for long. A table of more rows than a
    // year group has shows only the rows near the view (jahrgang_window.js). A newer placing (a
    // newer file, filter or sort) stops this one's rest; view.rest() puts it in at once.
    view.place = function(records, first, done) {
        var placing = ++view.placing;
        var box = document.getElementById('jahrgang-scroll');
        var next = 0;
        view.shown = records;
        removeBodies();
        view.rest = null;
        if (view.windowed()) {
            view.showWindow(true);
            done();
            return;
        }
        var task = function(all) {
            if (placing !== view.placing)
                return;
            var until = first ? 0 : performance.now() + kTaskMs;
            first = false;
            do {
                var end = Math.min(records.length, next + kSliceRows);
                view.slices(records.slice(next, end).map(view.elementOf));
                next = end;
            } while (next < records.length && (all || performance.now() < until));
            view.rest = next < records.length ? function() { task(true); } : null;
            if (view.rest) {
                box.setAttribute('aria-busy', 'true');
                view.progress('Tabelle: ' + view.number(next) + ' von ' + view.number(records.length) + ' Zeilen …');
                view.afterFrame(function() { task(false); });
            } else {
                box.removeAttribute('aria-busy');
                view.progress('');
                done();
            }
        };
        task(false);
    };

    // Empties the table for the next file and stops the last one's placing.
    view.clearTable = function() {
        table.tHead.replaceChildren();
        removeBodies();
        view.placing += 1;
        view.rest = null;
        view.queue = [];
        view.all = [];
        view.shown = [];
        view.source = null;
        view.columns = null;
        view.widths = null;
        view.layout();
        table.hidden = true;
    };
}
