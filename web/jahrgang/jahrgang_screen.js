// The view's first screen once a file is read: the explanation of the file folds away (it is
// one click away, and stays open when the file cannot be read), the bar of choices (filters,
// printing, the report) stays at the top while the list scrolls, and the exams per subject wait
// in a folded section below the list, which the bar's button opens and scrolls to. Whether that
// table is printed too, on a page of its own, is the coordinator's choice beside it
// (data-print, jahrgang_subjects.css).
//
// Needs: nothing of the view (jahrgang_view.js) but its element's event jahrgang-summary (the
// file read, or found unreadable; the exams per subject, jahrgang_subjects.js, are in by then).
// Gives nothing. Hooks: clear, where the exams' section and its button go.
/* exported jahrgangScreen */

function jahrgangScreen() {
    const view = document.getElementById('jahrgang');
    const about = document.getElementById('jahrgang-about');
    const bar = document.getElementById('jahrgang-bar');
    const fold = document.getElementById('jahrgang-subjects-fold');
    const toSubjects = document.getElementById('jahrgang-to-subjects');
    const printSubjects = document.getElementById('jahrgang-print-subjects');
    const subjects = document.getElementById('jahrgang-subjects');

    view.addEventListener('jahrgang-summary', () => {
        if (document.getElementById('jahrgang-error').hidden)
            about.open = false;
        fold.hidden = subjects.hidden;
        toSubjects.hidden = subjects.hidden;
    });
    toSubjects.addEventListener('click', () => {
        fold.open = true;
        fold.scrollIntoView({ block: 'start' });
        fold.querySelector('summary').focus({ preventScroll: true });
    });
    printSubjects.addEventListener('change', () => subjects.toggleAttribute('data-print', printSubjects.checked));
    // A folded section prints nothing of its table: it is open while the page prints.
    let wasOpen = true;
    addEventListener('beforeprint', () => {
        wasOpen = fold.open;
        fold.open = fold.open || printSubjects.checked;
    });
    addEventListener('afterprint', () => {
        fold.open = wasOpen;
    });

    // The list's box is as tall as the window less the bar, which stays above it (jahrgang.css).
    new ResizeObserver(() => view.style.setProperty('--bar-height', `${bar.offsetHeight}px`)).observe(bar);

    function clear() {
        fold.hidden = true;
        fold.open = false;
        toSubjects.hidden = true;
    }

    return { hooks: { clear } };
}
