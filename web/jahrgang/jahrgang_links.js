// The links between the window and the view. After "Jahrgang prüfen" the focus is on the view's
// heading, after "Zurück zur Wahl" on the window's title (which the window focuses), not on the
// page's body. The view carries the class "shown" while the address ends in #jahrgang, for the
// printout (jahrgang.css). A new address (leaving the window for the view, say) removes the
// window's notice after its closing picture.
//
// Needs: the window's interface pageWindow (web/page/page_dom.js): focusTitle, dismissNotice.
// Gives nothing. Hooks: hashchange, where it shows or hides the view and moves the focus.
/* exported jahrgangLinks */
/* global pageWindow */

function jahrgangLinks() {
    // The heading takes the focus, focusable only for that moment.
    function focusHeading(heading) {
        if (!heading.hasAttribute('tabindex')) {
            heading.setAttribute('tabindex', '-1');
            heading.addEventListener('blur', () => heading.removeAttribute('tabindex'), { once: true });
        }
        heading.focus({ preventScroll: true });
    }
    const view = document.getElementById('jahrgang');
    let opened = location.hash === '#jahrgang';
    view.classList.toggle('shown', opened);

    function hashchange() {
        pageWindow.dismissNotice();
        const opens = location.hash === '#jahrgang';
        view.classList.toggle('shown', opens);
        if (opens !== opened) {
            if (opens)
                focusHeading(document.getElementById('jahrgang-title'));
            else
                pageWindow.focusTitle();
        }
        opened = opens;
    }

    return { hooks: { hashchange } };
}
