// A table of more rows than a year group has (a file chosen by mistake, of 100,000 lines, say)
// holds only the rows near the view: a row is one line of --row-height (jahrgang.css, the class
// "windowed"), so that the rows above and below the ones built take their height as the body's
// padding (on screen only), and the box scrolls as far as with every row. The rows are built anew when the view
// comes near the end of those built; rows still in reach keep their elements (and the focus).
// Screen readers hear each row's place among all (aria-rowindex of aria-rowcount).
//
// Needs of the view (jahrgang_view.js): shown and windowed; rowOf (jahrgang_table.js) and
// pupilButton (jahrgang_pupil.js).
// Gives: showWindow. Hooks: clear, where it forgets the rows built.
/* exported jahrgangWindow */

function jahrgangWindow(view) {
    const kScreens = 1;  // the rows built above and below the view, in the box's heights
    const table = document.getElementById('jahrgang-table');
    const box = document.getElementById('jahrgang-scroll');
    let body = null;
    let from = 0, to = 0;    // the rows built: view.shown[from] to before view.shown[to]
    let built = new Map();   // their elements by their records

    // The rows in view: [first, end).
    function inView(height) {
        const top = Math.max(0, box.scrollTop - table.tHead.offsetHeight);
        const first = Math.min(view.shown.length, Math.floor(top / height));
        return [first, Math.min(view.shown.length, first + Math.ceil(box.clientHeight / height) + 1)];
    }

    // Builds the rows near the view, when those built do not reach far enough (or when `anew`,
    // after another filter or sort).
    function showWindow(anew) {
        table.classList.toggle('windowed', view.windowed());
        if (!view.windowed())
            return;
        const height = parseFloat(getComputedStyle(table).getPropertyValue('--row-height'));
        const seen = inView(height);
        if (!anew && body && body.isConnected && seen[0] >= from && seen[1] <= to)
            return;
        const reach = kScreens * (seen[1] - seen[0]);
        from = Math.max(0, seen[0] - reach);
        to = Math.min(view.shown.length, seen[1] + reach);
        const kept = new Map();
        const rows = document.createDocumentFragment();
        view.shown.slice(from, to).forEach((record, i) => {
            let row = built.get(record);
            if (!row) {
                row = view.rowOf(record.fields);
                view.pupilButton(row, record.index);
            }
            row.setAttribute('aria-rowindex', from + i + 2);
            kept.set(record, row);
            rows.appendChild(row);
        });
        built = kept;
        if (!body || !body.isConnected) {
            body = document.createElement('tbody');
            body.setAttribute('role', 'rowgroup');
            table.appendChild(body);
        }
        body.replaceChildren(rows);
        body.style.setProperty('--above', `${from * height}px`);
        body.style.setProperty('--below', `${(view.shown.length - to) * height}px`);
        table.setAttribute('aria-rowcount', view.shown.length + 1);
        table.tHead.rows[0].setAttribute('aria-rowindex', 1);
    }

    box.addEventListener('scroll', () => showWindow());
    addEventListener('resize', () => showWindow());

    // The next file's rows are built anew.
    function clear() {
        built = new Map();
        body = null;
        table.classList.remove('windowed');
        table.removeAttribute('aria-rowcount');
    }

    return { showWindow, hooks: { clear } };
}
