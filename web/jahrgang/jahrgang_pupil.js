// One pupil of the year group in the window, for a counselling talk: each row without an error
// has "im Fenster zeigen", named for screen readers with the pupil's identifying cells. It
// forgets the window's choice and clicks the row's choice in through the window's own click entry
// (the same answers as a pupil's clicks), shows the window with a line above it naming the pupil,
// and goes to the address #fenster. The window works as always; the table keeps the file's choice.
// "Zurück zur Liste", the browser's back button or the link to the view show the view again as it
// was (it was only hidden: its filter, sort and scroll stay), the focus on the pupil's button.
// Nothing is stored or sent.
//
// Bound by the page's C++ once the view is (jahrgang_pupil.cpp), so it adopts its part itself.
// Needs of the view (jahrgang_view.js): file, all, source (the rows' description), fieldsOf and
// adopt. Needs of the window: its entries
// forget() and click(place) (web/page/main.cpp), which the C++ hands over, and its interface
// pageWindow (web/page/page_dom.js): placeAbove, hush.
// Gives: pupilChoices (for the page's C++) and pupilButton (for jahrgang_table.js and
// jahrgang_window.js). Hooks: clear, where it forgets the choices and hides the line; hashchange,
// after the links' (jahrgang_links.js), whose focus it overrides.
/* exported jahrgangPupil */
/* global pageWindow */

function jahrgangPupil(view, forget, click) {
    const kHash = '#fenster';
    let choices = [];   // per row of the table, in the file's order: its buttons' places, or ''
    let opened = null;  // the button of the pupil shown in the window
    const line = document.createElement('div');
    line.id = 'pupil-line';
    line.setAttribute('role', 'region');
    line.setAttribute('aria-label', 'Wahl aus der Tabelle');
    line.tabIndex = -1;
    line.hidden = true;
    const back = line.appendChild(document.createElement('button'));
    back.type = 'button';
    back.id = 'pupil-back';
    back.textContent = 'Zurück zur Liste';
    const named = line.appendChild(document.createElement('span'));
    named.id = 'pupil-named';
    pageWindow.placeAbove(line);

    function pupilChoices(bytes) {
        // One by one: a file of many lines comes in many pieces.
        for (const choice of view.fieldsOf(bytes))
            choices.push(choice);
    }
    function clear() {
        choices = [];
        opened = null;
        line.hidden = true;
    }

    // The pupil's identifying cells: the row's headers (their own text, without a button).
    function namesOf(row) {
        const names = [];
        for (const cell of row.querySelectorAll('th')) {
            const text = cell.firstChild && cell.firstChild.nodeType === Node.TEXT_NODE ? cell.firstChild.data : '';
            if (text.trim())
                names.push(text.trim());
        }
        return names.join(', ');
    }

    // The choice of row `index` as the file writes it, each cell after its slot:
    // "P1 Deutsch, P2 Englisch, P3 Ma, P4 Biologie, P5 ev. Re, BLL MN".
    function choiceOf(index) {
        const fields = view.all[index].fields;
        return view.source.columns.map((column, field) =>
            (column.role === 'choice' && fields[field].trim() ? `${column.slot} ${fields[field].trim()}` : ''))
            .filter(Boolean).join(', ');
    }

    function open(button, index, names) {
        forget();
        choices[index].trim().split(' ').forEach((place) => click(Number(place)));
        // The verdicts' sentences of the clicks say nothing the line does not.
        pageWindow.hush();
        named.textContent = `Im Fenster: die Wahl von ${names} aus „${view.file}“ (${choiceOf(index)}). ` +
            'Was hier geklickt wird, ändert die Tabelle nicht.';
        opened = button;
        location.hash = kHash;
    }

    // Row `index` of the file (its place among the rows read) gets its button in its cell of the
    // column 'window' (jahrgang_columns.js).
    function pupilButton(row, index) {
        if (!choices[index])
            return;
        const names = namesOf(row) || `Zeile ${index + 1}`;
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'pupil-open';
        button.id = `pupil-open-${index}`;
        button.textContent = 'im Fenster zeigen';
        button.setAttribute('aria-label', `im Fenster zeigen: ${names}`);
        button.addEventListener('click', () => open(button, index, names));
        row.querySelector('td.window').appendChild(button);
    }

    function returnToList() {
        if (location.hash === kHash && history.length > 1)
            history.back();
        else
            location.hash = '#jahrgang';
    }
    back.addEventListener('click', returnToList);

    // The line shows exactly while the window shows a pupil; coming back to the view, the focus
    // goes to the pupil's button, in place of the view's heading.
    function hashchange() {
        const inWindow = location.hash === kHash && !!opened;
        const wasShown = !line.hidden;
        line.hidden = !inWindow;
        if (inWindow && !wasShown) {
            scrollTo(0, 0);
            line.focus({ preventScroll: true });
        } else if (location.hash === '#jahrgang' && opened) {
            opened.focus();
        }
    }

    view.adopt('pupil', { pupilChoices, pupilButton, hooks: { clear, hashchange } });
}
