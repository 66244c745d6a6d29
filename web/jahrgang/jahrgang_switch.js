// The order of the rows shown and their placing: the sort by a column of the head (a click on its
// button, again for the other way, announced as aria-sort): by an identifying column; by the
// result (errors, then rules open, then all met); by a rule (its open ones first). Among equal
// ones the other identifying columns decide, in their order and ascending (a tutor group by its
// pupils' names), then the file's order. After each choice of a filter (jahrgang_filter.js) or
// sort the rows that pass are put into the table anew, and the line below the choices says
// what shows, how many of how many. Rows that do not show are not in the table at all, so that
// the browser's find and screen readers meet exactly the rows seen.
//
// Needs of the view (jahrgang_view.js): its state (all, shown, columns, source), kTaskMs,
// windowed, number and afterFrame; place and statusOf (jahrgang_table.js), whose head's sort
// buttons name their column by its place in the list of columns (data-column); passes and
// filterWords (jahrgang_filter.js).
// Gives: arrange and count.
/* exported jahrgangSwitch */

function jahrgangSwitch(view) {
    const table = document.getElementById('jahrgang-table');
    const collator = new Intl.Collator('de', { numeric: true, sensitivity: 'base' });
    let sorted = null;  // {column, direction: 1 or -1}, or null for the file's order

    function count() {
        const element = document.getElementById('jahrgang-count');
        const words = view.filterWords();
        const shown = `${view.number(view.shown.length)} von ${view.number(view.all.length)} Zeilen gezeigt.`;
        element.textContent = table.hidden ? '' : words ? `${words}: ${shown}` : shown;
    }

    // The column that a sort button of the head sorts by.
    const columnOf = (button) => view.columns.list[Number(button.dataset.column)];

    function markSort() {
        for (const button of table.querySelectorAll('thead button.sort')) {
            const cell = button.parentNode;
            if (sorted && sorted.column === columnOf(button))
                cell.setAttribute('aria-sort', sorted.direction > 0 ? 'ascending' : 'descending');
            else
                cell.removeAttribute('aria-sort');
        }
    }

    // The text by which a row of a table of more rows than a year group has is sorted: the
    // collator's order, which takes too long for such a table, as near as plain comparison
    // gets it (no case, no accents, numbers by their value: each run of digits padded).
    const kPad = '0000000000000000';
    function folded(text) {
        let t = text.toLowerCase();
        if (/[^ -~]/.test(t))
            t = t.normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/ß/g, 'ss');
        let out = '', done = 0;
        for (let j = 0; j < t.length; ++j) {
            let k = j;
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
    let keys = { all: null, byField: {} };
    function keysOf(field) {
        if (keys.all !== view.all)
            keys = { all: view.all, byField: {} };
        return keys.byField[field] || (keys.byField[field] = []);
    }
    function keyOf(record, field) {
        const known = keysOf(field);
        const key = known[record.index];
        return key === undefined ? (known[record.index] = folded(record.fields[field])) : key;
    }
    function prepareKeys(all, at) {
        if (all !== view.all || !view.columns)
            return;
        const until = performance.now() + view.kTaskMs;
        const fields = view.columns.list.filter((c) => c.identifying).map((c) => c.field);
        for (; at < all.length && performance.now() < until; ++at) {
            for (const field of fields)
                keyOf(all[at], field);
        }
        if (at < all.length)
            view.afterFrame(() => prepareKeys(all, at));
    }

    // The rank of a row by a result's or a rule's column: what needs work first.
    function rankOf(column) {
        const statuses = view.source.statuses;
        if (column.kind === 'result') {
            return (record) => {
                const status = view.statusOf(record.fields);
                return status === statuses.error ? 0 : status === statuses.open ? 1 : 2;
            };
        }
        return (record) => {
            const verdict = record.fields[column.field];
            return verdict === 'nein' ? 0 : verdict === 'ja' ? 1 : 2;
        };
    }

    // The records in the sort's order: by the column sorted by, in its direction; among equal
    // ones by the other identifying columns, in their order and ascending; then in the file's
    // order. A table of more rows than a year group has compares the prepared keys.
    function sortedRecords(records) {
        const first = sorted.column;
        const fields = view.columns.list.filter((c) => c.identifying && c !== first).map((c) => c.field);
        const byText = view.windowed() ? (a, b, field) => {
            const x = keyOf(a, field), y = keyOf(b, field);
            return x < y ? -1 : x > y ? 1 : 0;
        } : (a, b, field) => collator.compare(a.fields[field], b.fields[field]);
        const rank = first.identifying ? null : rankOf(first);
        const byFirst = rank ? (a, b) => rank(a) - rank(b) : (a, b) => byText(a, b, first.field);
        const direction = sorted.direction;
        return records.slice().sort((a, b) => {
            let order = direction * byFirst(a, b);
            for (let k = 0; !order && k < fields.length; ++k)
                order = byText(a, b, fields[k]);
            return order || a.index - b.index;
        });
    }

    // Puts the rows that pass into the table anew, in the chosen order (jahrgang_table.js: the
    // first slice at once, the rest after painted frames, then done()). For a file just read
    // (`read`), a table of more rows than a year group has prepares its sort keys meanwhile.
    function arrange(read, done) {
        if (!view.columns)
            return;
        const records = view.all.filter(view.passes);
        view.place(sorted ? sortedRecords(records) : records, done || (() => {}));
        if (read === true && view.windowed())
            view.afterFrame(() => prepareKeys(view.all, 0));
        markSort();
        count();
    }

    table.addEventListener('click', (event) => {
        const button = event.target.closest('button.sort');
        if (!button)
            return;
        const column = columnOf(button);
        sorted = { column, direction: sorted && sorted.column === column ? -sorted.direction : 1 };
        arrange();
    });
    // A new file's sort is the file's order.
    const unsort = () => { sorted = null; };
    document.getElementById('jahrgang-controls').addEventListener('change', (event) => {
        if (event.target.tagName === 'SELECT')
            arrange();
    });

    return { arrange, count, hooks: { clear: unsort } };
}
