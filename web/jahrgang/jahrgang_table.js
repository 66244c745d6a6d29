// The view's table: its head, and its rows as they come from the reader.
//
// On screen each row is a grid of its own with the same columns (the style below the table's
// rules, written by jahrgang_layout.js once the rows are known), and the rows come in bodies of
// kSliceRows each that the browser lays out and paints only while they are near the view
// (content-visibility): a year group of thousands costs what the rows in view cost, when it is
// filled, filtered or scrolled. The pupil's identifying columns come first and stay at the left,
// the head stays at the top. On paper the same elements are laid out as a plain table
// (jahrgang.css). Roles are set on every element, as a table's elements laid out as grids lose
// them in some browsers.
/* exported jahrgangTable */

// Gives the view (jahrgang_view.js) head, rows, fill and clearTable.
function jahrgangTable(view) {
    // A slice's rows are laid out the first time the slice comes into view, each as a grid,
    // about half a millisecond a row in Chromium: 50 rows keep that frame short, while filling
    // and while scrolling, and still fill a tall window.
    var kSliceRows = 50;
    var kTaskMs = 25;
    var table = document.getElementById('jahrgang-table');
    var fieldsOf = function(
        bytes) { return new TextDecoder().decode(bytes).split(String.fromCharCode(0)); };

    // The head: the file's columns, then the report's added columns: the rules (their names
    // upright in a narrow column on screen), then the hints and the error. `kinds` has a letter
    // per column of the file ('c' a choice, 'n' a running number, 'i' another identifying
    // column). The columns that identify the pupil head the rows; a running number does only
    // when nothing else identifies the pupil.
    view.head = function(names, kinds, rules, added) {
        var ids = [];
        for (var j = 0; j < kinds.length; ++j)
            if (kinds[j] !== 'c')
                ids.push(j);
        var named = ids.filter(function(j) { return kinds[j] === 'i'; });
        view.columns = {
            width: kinds.length,
            rules: rules,
            added: added,
            ids: ids,
            heads: named.length ? named : ids,
        };
        var row = document.createElement('tr');
        row.setAttribute('role', 'row');
        fieldsOf(names).slice(0, -1).forEach(function(name, column) {
            var cell = document.createElement('th');
            cell.scope = 'col';
            cell.setAttribute('role', 'columnheader');
            if (column >= kinds.length && column < kinds.length + rules) {
                cell.className = 'rule';
                cell.appendChild(document.createElement('span')).textContent = name;
            } else {
                cell.textContent = name;
            }
            row.appendChild(cell);
        });
        table.tHead.appendChild(row);
        table.hidden = false;
    };

    // The rows wait in a queue until the file is read; then they are put into the table slice
    // by slice (fill). A row: its kind, its cells as read, the verdicts as their words (the style
    // draws a sign before them, not read out), the hints and the error.
    view.rows = function(bytes) {
        var all = fieldsOf(bytes);
        var perRow = 1 + view.columns.width + view.columns.added;
        for (var at = 0; at + perRow <= all.length; at += perRow) {
            view.queue.push(all.slice(at, at + perRow));
        }
    };

    function rowOf(fields, columns) {
        var row = document.createElement('tr');
        row.className = fields[0];
        row.setAttribute('role', 'row');
        for (var i = 1; i < fields.length; ++i) {
            var heads = i <= columns.width && columns.heads.indexOf(i - 1) >= 0;
            var cell = document.createElement(heads ? 'th' : 'td');
            if (heads)
                cell.scope = 'row';
            cell.setAttribute('role', heads ? 'rowheader' : 'cell');
            // The verdict's class draws the sign before the word.
            if (i > columns.width && i <= columns.width + columns.rules)
                cell.className = fields[i];
            if (i === fields.length - 1)
                cell.className = 'error-text';
            cell.textContent = fields[i];
            row.appendChild(cell);
        }
        return row;
    }

    function slice() {
        var body = document.createElement('tbody');
        body.setAttribute('role', 'rowgroup');
        var end = Math.min(view.queue.length, view.next + kSliceRows);
        body.jahrgangRows = end - view.next;
        body.jahrgangOpen = 0;
        for (; view.next < end; ++view.next) {
            var row = rowOf(view.queue[view.next], view.columns);
            if (row.className !== 'ok')
                ++body.jahrgangOpen;
            body.appendChild(row);
            view.pupilButton(row, view.next);  // "im Fenster zeigen" (jahrgang_pupil.js)
        }
        table.appendChild(body);
        view.sizeSlice(body);
    }

    // Puts waiting rows into the table, slice by slice for up to kTaskMs (all when `all`, one
    // when `first`: the task that shows the summary has done enough), the rest after the next
    // frame; says how far it is, and once none waits, says so (filled).
    // A newer file (another filling) stops an older one's rest.
    view.fill = function(filling, all, first) {
        if (filling !== view.filling)
            return;
        var until = first ? 0 : performance.now() + kTaskMs;
        if (first && view.queue.length)
            slice();
        while (view.next < view.queue.length && (all || performance.now() < until))
            slice();
        if (view.next < view.queue.length) {
            view.progress(
                'Tabelle: ' + view.number(view.next) + ' von ' + view.number(view.queue.length) +
                ' Zeilen …');
            view.afterFrame(function() { view.fill(filling); });
        } else {
            view.queue = [];
            view.next = 0;
            view.filled();
        }
    };

    // Empties the table for the next file and stops the last one's filling.
    view.clearTable = function() {
        table.tHead.replaceChildren();
        Array.prototype.slice.call(table.tBodies).forEach(function(body) { body.remove(); });
        view.filling += 1;
        view.queue = [];
        view.next = 0;
        view.columns = null;
        view.widths = null;
        view.layout();
        table.hidden = true;
    };
}
