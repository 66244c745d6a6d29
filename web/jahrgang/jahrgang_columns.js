// The view's columns as a table, which the head, the rows, the widths, the phone's blocks and the
// printout all walk: which field of a row each column shows, under which head, of which kind,
// each found by its role in the description of the rows that the page's C++ gives. In this
// order: the columns that identify the pupil (as the core decided from their names, at most
// three; a running number only when nothing else identifies), kept at the left and heading the
// rows; the result in words; the rules, one sign each under the rule's number, the rule's name
// for screen readers and as the head's title (so that a row's name, result and signs fit a
// laptop's screen together); the choice under its slot (P1 to P5, BLL), the file's own head as
// its title; the button that shows the pupil's choice in the window (jahrgang_pupil.js); the
// hints; then every other column of the file (a remark, an e-mail address). A column of the file that is empty in every row is
// left out (the reports keep it), and so is the error column: the result gives the error in full.
//
// Needs: nothing of the view (jahrgang_view.js); works on what it is given.
// Gives: makeColumns and onPaper.
/* exported jahrgangColumns */

function jahrgangColumns() {
    const kMostPinned = 3;
    const blank = (text) => !/\S/.test(text);

    // The fields that hold text in some row.
    function usedFields(queue) {
        const used = [];
        for (const fields of queue) {
            for (let i = 0; i < fields.length; ++i) {
                if (!used[i] && !blank(fields[i]))
                    used[i] = true;
            }
        }
        return used;
    }

    // The fields of the identifying columns that head the rows: those that name the pupil or the
    // group, else the one the core took as the pupil's name, else a running number.
    function pinnedFields(columns, used) {
        const of = (identities) => columns.map((column, field) => field).filter((field) =>
            columns[field].role === 'identifying' && identities.includes(columns[field].identity) &&
            used[field]);
        const named = of(['name', 'group']);
        return (named.length ? named : of(['other']).concat(of(['number'])).slice(0, 1))
            .slice(0, kMostPinned);
    }

    // The columns for the description `source` (its columns by role, jahrgang_table.js) and the
    // rows in `queue`. A column: field (its index in a row's fields; -1 for the window's button),
    // head, title (the full name, when the head is short), kind ('pupil', 'result', 'choice',
    // 'rule', 'window', 'hints' or 'other'), identifying (a column of the file that identifies the
    // pupil, pinned or not: the view sorts by it), group (the pupil's class or tutor group, by
    // which the view filters) and sample (the text that sizes a column without one of the file's).
    function makeColumns(source, queue) {
        const columns = source.columns;
        const used = usedFields(queue);
        const pinned = pinnedFields(columns, used);
        const fieldsOf = (role) => columns.map((column, field) => field)
            .filter((field) => columns[field].role === role);
        const column = (field, kind, extra) => Object.assign({
            field, head: columns[field].head, title: '', kind,
            identifying: columns[field].role === 'identifying', group: columns[field].identity === 'group',
        }, extra);
        const list = pinned.map((field) => column(field, 'pupil'))
            .concat(fieldsOf('result').map((field) => column(field, 'result')))
            .concat(fieldsOf('verdict').map((field) =>
                column(field, 'rule', { head: String(columns[field].rule), title: columns[field].head })))
            .concat(fieldsOf('choice').filter((field) => used[field]).map((field) =>
                column(field, 'choice', {
                    head: columns[field].slot,
                    title: columns[field].head === columns[field].slot ? '' : columns[field].head,
                })))
            .concat([{ field: -1, head: 'Fenster', title: '', kind: 'window', sample: 'im Fenster zeigen' }])
            .concat(fieldsOf('hint').filter((field) => used[field]).map((field) => column(field, 'hints')));
        // The file's other columns, in the file's order; the error stays out (the result says it).
        for (let field = 0; field < columns.length; ++field) {
            const role = columns[field].role;
            if ((role === 'identifying' || role === 'carried') && !pinned.includes(field) && used[field])
                list.push(column(field, 'other'));
        }
        return { list, group: list.find((c) => c.group) };
    }

    // Whether a column is on the printed worklist: the identifying columns, the result, the choice
    // and what the BLL may replace.
    const onPaper = (column) => ['pupil', 'result', 'choice', 'hints'].includes(column.kind);

    return { makeColumns, onPaper };
}
