// The table "Prüfungen je Fach" below the list: a line per subject (and per field with a BLL), a
// column per slot, the BLL's and the line's total, the kinds of exam over the slots; its caption
// says which lines it counts. The table's roles are written out: on a phone it is laid out as a
// grid (jahrgang_subjects.css), and a table laid out otherwise than as a table keeps its
// meaning for screen readers only through them. Printed, on a page of its own, only when the box
// has data-print (the coordinator's choice, jahrgang_screen.js).
//
// Needs of the view (jahrgang_view.js): fieldsOf.
// Gives: subjects (for the page's C++, jahrgang_subjects.cpp). Hooks: clear, where it empties
// the table.
/* exported jahrgangSubjects */

function jahrgangSubjects(view) {
    const box = document.getElementById('jahrgang-subjects');

    const kRoles = { row: 'rowheader', col: 'columnheader', colgroup: 'columnheader' };

    function cell(row, kind, text, scope) {
        const element = row.appendChild(document.createElement(kind));
        element.textContent = text;
        element.setAttribute('role', kRoles[scope] || 'cell');
        if (scope)
            element.scope = scope;
        return element;
    }

    function line(group) {
        const row = group.insertRow();
        row.setAttribute('role', 'row');
        return row;
    }

    // The groups over the columns: a group's name once over its columns; nothing over the rest.
    // On a phone's grid a group spans its columns as it does in the table.
    function groupsRow(row, groups) {
        for (let j = 0; j < groups.length;) {
            let span = 1;
            while (groups[j] && groups[j + span] === groups[j])
                ++span;
            const group = cell(row, groups[j] ? 'th' : 'td', groups[j], groups[j] ? 'colgroup' : '');
            group.colSpan = span;
            if (span > 1)
                group.style.gridColumn = `span ${span}`;
            j += span;
        }
    }

    // `bytes`: fields, each followed by a NUL, `columns` to a row: the groups, the columns'
    // names, then the lines, the last one the totals. An empty cell has no count. The table and
    // its region are named by `title`.
    function subjects(bytes, columns, title, note) {
        const fields = view.fieldsOf(bytes);
        const table = document.createElement('table');
        table.id = 'jahrgang-subjects-table';
        table.setAttribute('role', 'table');
        // The phone's grid has a column per slot, BLL and total; the names stand above them.
        table.style.setProperty('--slots', columns - 1);
        const caption = table.createCaption();
        caption.textContent = title;
        box.setAttribute('aria-label', title);
        caption.appendChild(document.createElement('span')).textContent = note;
        const head = table.createTHead();
        groupsRow(line(head), fields.slice(0, columns));
        const names = line(head);
        for (const name of fields.slice(columns, 2 * columns))
            cell(names, 'th', name, 'col');
        const body = table.createTBody();
        const lines = (fields.length - 2 * columns) / columns;
        for (let i = 0; i < lines; ++i) {
            const at = (2 + i) * columns;
            const row = line(i + 1 < lines ? body : table.createTFoot());
            cell(row, 'th', fields[at], 'row');
            for (let c = 1; c < columns; ++c)
                cell(row, 'td', fields[at + c]).className = fields[at + c] ? '' : 'none';
        }
        for (const group of [head, body, table.tFoot])
            group.setAttribute('role', 'rowgroup');
        box.replaceChildren(table);
        box.hidden = false;
        // A box that scrolls is reached by the keyboard.
        box.tabIndex = box.scrollWidth > box.clientWidth ? 0 : -1;
    }

    function clear() {
        box.replaceChildren();
        box.removeAttribute('tabindex');
        box.hidden = true;
    }

    return { subjects, hooks: { clear } };
}
