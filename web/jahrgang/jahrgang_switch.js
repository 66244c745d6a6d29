// Which rows show, and in which order: the switch that shows only the rows with an open rule or
// an error, the choice of one class or tutor group (the values of the group's column), and the
// sort by an identifying column (a click on its head, again for the other way, announced as
// aria-sort). The controls and the rows always agree, also with a state the browser restored;
// the line below them says how many rows show of how many. Rows that do not show are not in the
// table at all, so that the browser's find and screen readers meet exactly the rows seen.
/* exported jahrgangSwitch */

// Gives the view (jahrgang_view.js) number, passes, arrange, groupChoice and count.
function jahrgangSwitch(view) {
    var table = document.getElementById('jahrgang-table');
    var openOnly = document.getElementById('jahrgang-open-only');
    var group = document.getElementById('jahrgang-group');
    var groupLabel = document.getElementById('jahrgang-group-label');
    var collator = new Intl.Collator('de', {numeric: true, sensitivity: 'base'});
    var sorted = null;  // {column, direction: 1 or -1}, or null for the file's order
    var kAll = '';      // the group choice's value for all groups

    view.number = function(n) { return n.toLocaleString('de-DE'); };

    var groupColumn = function() { return view.columns && view.columns.group; };
    view.passes = function(record) {
        var column = groupColumn();
        return (!openOnly.checked || record.fields[0] !== 'ok') &&
            (group.value === kAll || !column || record.fields[column.field] === group.value);
    };

    // The group choice for a file: its label the group column's name, one entry per value.
    view.groupChoice = function() {
        var column = groupColumn();
        groupLabel.hidden = !column;
        var options = [new Option('alle', kAll)];
        if (column) {
            groupLabel.firstChild.textContent = column.head + ': ';
            var values = {};
            view.queue.forEach(function(fields) { values[fields[column.field]] = true; });
            Object.keys(values).sort(collator.compare).forEach(function(value) {
                options.push(new Option(value || '(leer)', value));
            });
        }
        group.replaceChildren.apply(group, options);
        sorted = null;
    };

    view.count = function() {
        var count = document.getElementById('jahrgang-count');
        var all = view.all.length;
        var shown = view.shown.length;
        var text = view.number(shown) + ' von ' + view.number(all) + ' Zeilen gezeigt.';
        if (!shown && all && openOnly.checked && group.value === kAll)
            text += ' Keine Zeile hat eine offene Regel oder einen Fehler.';
        count.textContent = table.hidden ? '' : text;
    };

    function markSort() {
        Array.prototype.forEach.call(table.querySelectorAll('thead th.pupil'), function(cell) {
            var column = cell.firstChild.jahrgangColumn;
            if (sorted && sorted.column === column)
                cell.setAttribute('aria-sort', sorted.direction > 0 ? 'ascending' : 'descending');
            else
                cell.removeAttribute('aria-sort');
        });
    }

    // The text by which a row of a table of more rows than a year group has is sorted: the
    // collator's order, which takes too long for such a table, as near as plain comparison
    // gets it (no case, no accents, numbers by their value: each run of digits padded).
    var kPad = '0000000000000000';
    function folded(text) {
        var t = text.toLowerCase();
        if (/[^ -~]/.test(t))
            t = t.normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/ß/g, 'ss');
        var out = '', done = 0;
        for (var j = 0; j < t.length; ++j) {
            var k = j;
            while (k < t.length && t.charCodeAt(k) >= 48 && t.charCodeAt(k) <= 57)
                ++k;
            if (k > j) {
                out += t.slice(done, j) + kPad.slice(Math.min(kPad.length, k - j)) + t.slice(j, k);
                done = k;
                j = k - 1;
            }
        }
        return done ? out + t.slice(done) : t;
    }

    // Those texts, per column (by field) in the file's order, for the rows `all`: worked out a
    // part after each painted frame once such a table shows, so that a sort then only sorts.
    var keys = {all: null, byField: {}};
    function keysOf(field) {
        if (keys.all !== view.all)
            keys = {all: view.all, byField: {}};
        return keys.byField[field] || (keys.byField[field] = []);
    }
    function keyOf(record, field) {
        var known = keysOf(field);
        var key = known[record.index];
        return key === undefined ? (known[record.index] = folded(record.fields[field])) : key;
    }
    function prepareKeys(all, at) {
        if (all !== view.all || !view.columns)
            return;
        var until = performance.now() + 25;
        var fields = view.columns.list.filter(function(c) { return c.kind === 'pupil'; })
            .map(function(c) { return c.field; });
        for (; at < all.length && performance.now() < until; ++at) {
            for (var f = 0; f < fields.length; ++f)
                keyOf(all[at], fields[f]);
        }
        if (at < all.length)
            view.afterFrame(function() { prepareKeys(all, at); });
    }

    // The records in the sort's order, the file's order among equal ones.
    function sortedRecords(records) {
        var field = sorted.column.field, direction = sorted.direction;
        var byFile = function(a, b) { return a.index - b.index; };
        if (!view.windowed()) {
            return records.slice().sort(function(a, b) {
                return direction * collator.compare(a.fields[field], b.fields[field]) || byFile(a, b);
            });
        }
        var keyed = records.map(function(record) { return {key: keyOf(record, field), record: record}; });
        keyed.sort(function(a, b) {
            return (a.key < b.key ? -direction : a.key > b.key ? direction : 0) || byFile(a.record, b.record);
        });
        return keyed.map(function(entry) { return entry.record; });
    }

    // Puts the rows that pass into the table anew, in the chosen order (jahrgang_table.js: the
    // first slice only when `first`, then done()).
    view.arrange = function(first, done) {
        if (!view.columns)
            return;
        var records = view.all.filter(view.passes);
        view.place(sorted ? sortedRecords(records) : records, first === true, done || function() {});
        if (first === true && view.windowed())
            view.afterFrame(function() { prepareKeys(view.all, 0); });
        markSort();
        view.count();
    };

    table.addEventListener('click', function(event) {
        var button = event.target.closest('button.sort');
        if (!button)
            return;
        var column = button.jahrgangColumn;
        sorted = {column: column, direction: sorted && sorted.column === column ? -sorted.direction : 1};
        view.arrange();
    });
    openOnly.addEventListener('change', function() { view.arrange(); });
    group.addEventListener('change', function() { view.arrange(); });
}
