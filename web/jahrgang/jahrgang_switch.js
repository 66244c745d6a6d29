// The switch that shows only the rows with an open rule or an error. The switch and the rows it
// hides always agree, also with a state the browser restored; the line below it says how many
// rows show of how many. Each slice of rows is told how many rows it shows, from which the
// stylesheet gives it the height the browser assumes while it has not laid the slice out.
/* exported jahrgangSwitch */

// Gives the view (jahrgang_view.js) number, sizeSlice and count.
function jahrgangSwitch(view) {
    var table = document.getElementById('jahrgang-table');
    var openOnly = document.getElementById('jahrgang-open-only');
    view.number = function(n) { return n.toLocaleString('de-DE'); };
    view.sizeSlice = function(body) {
        body.style.setProperty('--rows', openOnly.checked ? body.jahrgangOpen : body.jahrgangRows);
    };
    view.count = function() {
        var count = document.getElementById('jahrgang-count');
        var all = 0, open = 0;
        Array.prototype.forEach.call(table.tBodies, function(body) {
            all += body.jahrgangRows;
            open += body.jahrgangOpen;
        });
        var shown = openOnly.checked ? open : all;
        var text = view.number(shown) + ' von ' + view.number(all) + ' Zeilen gezeigt.';
        if (!shown && all)
            text += ' Keine Zeile hat eine offene Regel oder einen Fehler.';
        count.textContent = table.hidden ? '' : text;
    };
    function showOpenOnly() {
        table.classList.toggle('open-only', openOnly.checked);
        Array.prototype.forEach.call(table.tBodies, view.sizeSlice);
        if (!view.queue.length)
            view.count();
    }
    openOnly.addEventListener('change', showOpenOnly);
    showOpenOnly();
}
