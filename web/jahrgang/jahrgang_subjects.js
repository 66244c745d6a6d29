// The table "Prüfungen je Fach" under the summary: a line per subject (and per field with a BLL),
// a column per slot, the BLL's and the line's total, the kinds of exam over the slots; its
// caption says which lines it counts. Printed on a page of its own before the table of the
// year group (jahrgang_subjects.css).
//
// Needs of the view (jahrgang_view.js): fieldsOf.
// Gives: subjects (for the page's C++, jahrgang_subjects.cpp). Hooks: clear, where it empties
// the table.
/* exported jahrgangSubjects */

function jahrgangSubjects(view) {
    const box = document.getElementById('jahrgang-subjects');

    function cell(row, kind, text, scope) {
        const element = row.appendChild(document.createElement(kind));
        element.textContent = text;
        if (scope)
            element.scope = scope;
        return element;
    }

    // The groups over the columns: a group's name once over its columns; nothing over the rest.
    function groupsRow(row, groups) {
        for (let j = 0; j < groups.length;) {
            let span = 1;
            while (groups[j] && groups[j + span] === groups[j])
                ++span;
            const group = cell(row, groups[j] ? 'th' : 'td', groups[j], groups[j] ? 'colgroup' : '');
            group.colSpan = span;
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
        const caption = table.createCaption();
        caption.textContent = title;
        box.setAttribute('aria-label', title);
        caption.appendChild(document.createElement('span')).textContent = note;
        const head = table.createTHead();
        groupsRow(head.insertRow(), fields.slice(0, columns));
        const names = head.insertRow();
        for (const name of fields.slice(columns, 2 * columns))
            cell(names, 'th', name, 'col');
        const body = table.createTBody();
        const lines = (fields.length - 2 * columns) / columns;
        for (let i = 0; i < lines; ++i) {
            const at = (2 + i) * columns;
            const row = (i + 1 < lines ? body : table.createTFoot()).insertRow();
            cell(row, 'th', fields[at], 'row');
            for (let c = 1; c < columns; ++c)
                cell(row, 'td', fields[at + c]).className = fields[at + c] ? '' : 'none';
        }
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
