// Which rows show: the choice by result (all rows, the rows with an error in the file, with a
// rule open, or with one chosen rule open: an error means mending the file, an open rule a talk
// with the pupil) and one choice per group column of the file (Klasse, Tutor, Kurs, …: all its
// groups, one of its values, or "(leer)" for the rows without one). The selects are made anew
// for each file, so they always agree with the rows, also after the browser restored a state.
//
// Needs of the view (jahrgang_view.js): queue and columns; statusOf and isMet (jahrgang_table.js).
// Gives: filterChoices (the selects for the file's columns), passes (whether a record shows)
// and filterWords (what the choices show, in words, for the count line and the printout; empty
// when every row shows).
/* exported jahrgangFilter */

function jahrgangFilter(view) {
    const result = document.getElementById('jahrgang-result');
    const groupsBox = document.getElementById('jahrgang-groups');
    const collator = new Intl.Collator('de', { numeric: true, sensitivity: 'base' });
    // A group choice's value for all groups: a NUL, which no cell holds (the fields are
    // separated by it), so that an empty group, "(leer)", is a choice of its own.
    const kAll = '\0';
    const kFixedResults = 3;  // all, error, open; then one per rule
    let groups = [];          // per group column: {column, select}

    // The rules' entries for the file's rules; one select per group column, its values sorted
    // (put in one by one: a file chosen by mistake may have a value on every line).
    function filterChoices() {
        while (result.options.length > kFixedResults)
            result.remove(kFixedResults);
        result.value = 'all';
        for (const column of view.columns.list.filter((c) => c.kind === 'rule'))
            result.add(new Option(`Regel ${column.head} offen: ${column.title}`, `rule-${column.head}`));
        groups = view.columns.list.filter((c) => c.group).map((column, n) => {
            const label = document.createElement('label');
            label.textContent = `${column.head}: `;
            const select = label.appendChild(document.createElement('select'));
            select.id = `jahrgang-group-${n + 1}`;
            select.className = 'jahrgang-group';
            select.autocomplete = 'off';
            const options = document.createDocumentFragment();
            options.appendChild(new Option('alle', kAll));
            const values = new Set(view.queue.map((fields) => fields[column.field]));
            for (const value of [...values].sort(collator.compare))
                options.appendChild(new Option(value || '(leer)', value));
            select.appendChild(options);
            return { column, select, label };
        });
        groupsBox.replaceChildren();
        groups.forEach((group) => groupsBox.appendChild(group.label));
    }

    // The column of the rule chosen by result, or null.
    function ruleChosen() {
        const rule = /^rule-(\d+)$/.exec(result.value);
        return rule ? view.columns.list.find((c) => c.kind === 'rule' && c.head === rule[1]) : null;
    }

    function passesResult(fields) {
        switch (result.value) {
        case 'error': return view.statusOf(fields) === view.source.statuses.error;
        case 'open': return view.statusOf(fields) === view.source.statuses.open;
        case 'all': return true;
        default: {
            const rule = ruleChosen();
            return !rule || fields[rule.field] === 'nein';
        }
        }
    }

    const passes = (record) => passesResult(record.fields) &&
        groups.every((group) => group.select.value === kAll || record.fields[group.column.field] === group.select.value);

    function filterWords() {
        const words = groups.filter((group) => group.select.value !== kAll)
            .map((group) => `${group.column.head} ${group.select.value || '(leer)'}`);
        const rule = ruleChosen();
        if (rule)
            words.push(`Regel ${rule.head} offen`);
        else if (result.value === 'error')
            words.push('Fehler in der Datei');
        else if (result.value === 'open')
            words.push('Regel offen');
        return words.join(', ');
    }

    function clear() {
        groups = [];
        groupsBox.replaceChildren();
    }

    return { filterChoices, passes, filterWords, hooks: { clear } };
}
