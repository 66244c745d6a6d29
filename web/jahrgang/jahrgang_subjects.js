// The table "Prüfungen je Fach" under the summary: a line per subject (and per field with a BLL),
// a column per slot, the BLL's and the line's total, the kinds of exam over the slots; its
// caption says which lines it counts. Printed on a page of its own before the table of the
// year group (jahrgang_subjects.css).
/* exported jahrgangSubjects */

// Gives the view (jahrgang_view.js) subjects and clearSubjects.
function jahrgangSubjects(view) {
    var box = document.getElementById('jahrgang-subjects');

    function cell(row, kind, text, scope) {
        var element = row.appendChild(document.createElement(kind));
        element.textContent = text;
        if (scope)
            element.scope = scope;
        return element;
    }

    // The groups over the columns: a group's name once over its columns; nothing over the rest.
    function groupsRow(row, groups) {
        for (var j = 0; j < groups.length;) {
            var span = 1;
            while (groups[j] && groups[j + span] === groups[j])
                ++span;
            var group = cell(row, groups[j] ? 'th' : 'td', groups[j], groups[j] ? 'colgroup' : '');
            group.colSpan = span;
            j += span;
        }
    }

    // `bytes`: fields, each followed by a NUL, `columns` to a row: the groups, the columns'
    // names, then the lines, the last one the totals. An empty cell has no count.
    view.subjects = function(bytes, columns, note) {
        var fields = new TextDecoder().decode(bytes).split(String.fromCharCode(0)).slice(0, -1);
        var table = document.createElement('table');
        table.id = 'jahrgang-subjects-table';
        var caption = table.createCaption();
        caption.textContent = 'Prüfungen je Fach';
        caption.appendChild(document.createElement('span')).textContent = note;
        var head = table.createTHead();
        groupsRow(head.insertRow(), fields.slice(0, columns));
        var names = head.insertRow();
        fields.slice(columns, 2 * columns).forEach(function(name) { cell(names, 'th', name, 'col'); });
        var body = table.createTBody();
        var lines = (fields.length - 2 * columns) / columns;
        for (var i = 0; i < lines; ++i) {
            var at = (2 + i) * columns;
            var row = (i + 1 < lines ? body : table.createTFoot()).insertRow();
            cell(row, 'th', fields[at], 'row');
            for (var c = 1; c < columns; ++c)
                cell(row, 'td', fields[at + c]).className = fields[at + c] ? '' : 'none';
        }
        box.replaceChildren(table);
        box.hidden = false;
        // A box that scrolls is reached by the keyboard.
        box.tabIndex = box.scrollWidth > box.clientWidth ? 0 : -1;
    };

    view.clearSubjects = function() {
        box.replaceChildren();
        box.removeAttribute('tabindex');
        box.hidden = true;
    };
}
