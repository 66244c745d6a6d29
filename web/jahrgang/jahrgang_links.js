// The links between the window and the view. After "Jahrgang prüfen" the focus is on the view's
// heading, after "Zurück zur Wahl" on the window's title (a heading, focusable only for that
// moment), not on the page's body. The view carries the class "shown" while the address ends in
// #jahrgang, for the printout (jahrgang.css).
/* exported jahrgangLinks */

function jahrgangLinks() {
    function focusHeading(heading) {
        if (!heading)
            return;
        if (!heading.hasAttribute('tabindex')) {
            heading.setAttribute('tabindex', '-1');
            heading.addEventListener(
                'blur', function() { heading.removeAttribute('tabindex'); }, {once: true});
        }
        heading.focus({preventScroll: true});
    }
    var view = document.getElementById('jahrgang');
    var opened = location.hash === '#jahrgang';
    view.classList.toggle('shown', opened);
    addEventListener('hashchange', function() {
        var opens = location.hash === '#jahrgang';
        view.classList.toggle('shown', opens);
        if (opens !== opened) {
            focusHeading(
                opens ? document.getElementById('jahrgang-title') :
                        document.querySelector('#Form1 [role=heading]'));
        }
        opened = opens;
    });
}
