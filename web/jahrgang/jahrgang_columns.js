// The view's columns as a table, which the head, the rows, the widths, the phone's blocks and the
// printout all walk: which field of a row each column shows, under which head, of which kind.
// In this order: the columns that identify the pupil (known by their names, at most three; a
// running number only when nothing else identifies), kept at the left and heading the rows; the
// result in words; the choice (P1 to P5, BLL); the rules, one sign each under the rule's number,
// the rule's name for screen readers and as the head's title; the button that shows the pupil's
// choice in the window (jahrgang_pupil.js); the hints; then every other column
// of the file (a remark, an e-mail address). A column of the file that is empty in every row is
// left out (the reports keep it), and so is the error column: the result gives the error in full.
//
// Needs: nothing of the view (jahrgang_view.js); works on what it is given.
// Gives: makeColumns and onPaper.
/* exported jahrgangColumns */

function jahrgangColumns() {
    const kMostPinned = 3;
    const blank = (text) => !/\S/.test(text);

    // The fields (1 on) that hold text in some row.
    function usedFields(queue) {
        const used = [];
        for (const fields of queue) {
            for (let i = 1; i < fields.length; ++i) {
                if (!used[i] && !blank(fields[i]))
                    used[i] = true;
            }
        }
        return used;
    }

    // The file's columns that identify the pupil: those named so ('p' and 'g'), else the first
    // other one, else a running number.
    function pinnedColumns(kinds, used) {
        const of = (wanted) => {
            const found = [];
            for (let j = 0; j < kinds.length; ++j) {
                if (wanted.includes(kinds[j]) && used[j + 1])
                    found.push(j);
            }
            return found;
        };
        const named = of('pg');
        return (named.length ? named : of('i').slice(0, 1).concat(of('n')).slice(0, 1))
            .slice(0, kMostPinned);
    }

    // The columns for a file with the head `source` (names, kinds, rules, added) and the rows in
    // `queue`. A column: field (its index in a row's fields; -1 for the window's button), head,
    // title (the full name, when the head is short), kind ('pupil', 'result', 'choice', 'rule',
    // 'window', 'hints' or 'other'), group (the pupil's class or tutor group, by which the view
    // filters) and sample (the text that sizes a column without one of the file's).
    function makeColumns(source, queue) {
        const kinds = source.kinds;
        const width = kinds.length;
        const used = usedFields(queue);
        const pinned = pinnedColumns(kinds, used);
        const column = (field, kind, extra) =>
            Object.assign({ field, head: source.names[field - 1], title: '', kind }, extra);
        const list = pinned.map((j) => column(j + 1, 'pupil', { group: kinds[j] === 'g' }));
        list.push(column(width + 1, 'result'));
        const fileColumns = (wanted) => {
            for (let j = 0; j < width; ++j) {
                if ((kinds[j] === 'c') === wanted && !pinned.includes(j) && used[j + 1])
                    list.push(column(j + 1, wanted ? 'choice' : 'other', { group: kinds[j] === 'g' }));
            }
        };
        fileColumns(true);
        for (let r = 0; r < source.rules; ++r) {
            const name = source.names[width + 1 + r];
            list.push(column(width + 2 + r, 'rule', { head: String(r + 1), title: name }));
        }
        list.push({ field: -1, head: 'Fenster', title: '', kind: 'window', sample: 'im Fenster zeigen' });
        if (used[width + 2 + source.rules])
            list.push(column(width + 2 + source.rules, 'hints'));
        fileColumns(false);
        return { width, list, group: list.find((c) => c.group) };
    }

    // Whether a column is on the printed worklist: the identifying columns, the result and the
    // choice.
    const onPaper = (column) => ['pupil', 'result', 'choice'].includes(column.kind);

    return { makeColumns, onPaper };
}
