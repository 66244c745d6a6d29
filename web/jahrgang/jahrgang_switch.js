// Which rows show, and in which order: the switch that shows only the rows with an open rule or
// an error, the choice of one class or tutor group (the values of the group's column), and the
// sort by an identifying column (a click on its head, again for the other way, announced as
// aria-sort). The controls and the rows always agree, also with a state the browser restored;
// the line below them says how many rows show of how many. Rows that do not show are not in the
// table at all, so that the browser's find and screen readers meet exactly the rows seen.
//
// Needs of the view (jahrgang_view.js): its state (queue, all, shown, columns), kTaskMs,
// windowed, number and afterFrame; place (jahrgang_table.js), whose head's sort buttons name
// their column by its place in the list of columns (data-column).
// Gives: arrange, groupChoice and count.
/* exported jahrgangSwitch */

function jahrgangSwitch(view) {
    const table = document.getElementById('jahrgang-table');
    const openOnly = document.getElementById('jahrgang-open-only');
    const group = document.getElementById('jahrgang-group');
    const groupLabel = document.getElementById('jahrgang-group-label');
    const collator = new Intl.Collator('de', { numeric: true, sensitivity: 'base' });
    let sorted = null;  // {column, direction: 1 or -1}, or null for the file's order
    // The group choice's value for all groups: a NUL, which no cell holds (the fields are
    // separated by it), so that an empty group, "(leer)", is a choice of its own.
    const kAll = '\0';

    const groupColumn = () => view.columns && view.columns.group;
    function passes(record) {
        const column = groupColumn();
        return (!openOnly.checked || !view.isMet(record.fields)) &&
            (group.value === kAll || !column || record.fields[column.field] === group.value);
    }

    // The group choice for a file: its label the group column's name, one entry per value (put
    // in one by one: a file chosen by mistake may have a value on every line).
    function groupChoice() {
        const column = groupColumn();
        groupLabel.hidden = !column;
        const options = document.createDocumentFragment();
        options.appendChild(new Option('alle', kAll));
        if (column) {
            groupLabel.firstChild.textContent = `${column.head}: `;
            const values = new Set(view.queue.map((fields) => fields[column.field]));
            for (const value of [...values].sort(collator.compare))
                options.appendChild(new Option(value || '(leer)', value));
        }
        group.replaceChildren(options);
        sorted = null;
    }

    function count() {
        const element = document.getElementById('jahrgang-count');
        const all = view.all.length;
        const shown = view.shown.length;
        let text = `${view.number(shown)} von ${view.number(all)} Zeilen gezeigt.`;
        if (!shown && all && openOnly.checked && group.value === kAll)
            text += ' Keine Zeile hat eine offene Regel oder einen Fehler.';
        element.textContent = table.hidden ? '' : text;
    }

    // The column that a sort button of the head sorts by.
    const columnOf = (button) => view.columns.list[Number(button.dataset.column)];

    function markSort() {
        for (const cell of table.querySelectorAll('thead th.pupil')) {
            if (sorted && sorted.column === columnOf(cell.firstChild))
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
        const fields = view.columns.list.filter((c) => c.kind === 'pupil').map((c) => c.field);
        for (; at < all.length && performance.now() < until; ++at) {
            for (const field of fields)
                keyOf(all[at], field);
        }
        if (at < all.length)
            view.afterFrame(() => prepareKeys(all, at));
    }

    // The records in the sort's order: by the column sorted by, in its direction; among equal
    // ones by the other identifying columns, in their order and ascending (a tutor group by its
    // pupils' names); then in the file's order.
    function sortedRecords(records) {
        const fields = [sorted.column.field].concat(view.columns.list
            .filter((c) => c.kind === 'pupil' && c !== sorted.column).map((c) => c.field));
        const direction = sorted.direction;
        const byFile = (a, b) => a.index - b.index;
        const byKeys = (compare) => (a, b) => {
            for (let k = 0; k < fields.length; ++k) {
                const order = compare(a, b, fields[k]);
                if (order)
                    return k === 0 ? direction * order : order;
            }
            return byFile(a, b);
        };
        if (!view.windowed())
            return records.slice().sort(byKeys((a, b, field) => collator.compare(a.fields[field], b.fields[field])));
        return records.slice().sort(byKeys((a, b, field) => {
            const x = keyOf(a, field), y = keyOf(b, field);
            return x < y ? -1 : x > y ? 1 : 0;
        }));
    }

    // Puts the rows that pass into the table anew, in the chosen order (jahrgang_table.js: the
    // first slice only when `first`, then done()).
    function arrange(first, done) {
        if (!view.columns)
            return;
        const records = view.all.filter(passes);
        view.place(sorted ? sortedRecords(records) : records, first === true, done || (() => {}));
        if (first === true && view.windowed())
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
    openOnly.addEventListener('change', () => arrange());
    group.addEventListener('change', () => arrange());

    return { arrange, groupChoice, count };
}
