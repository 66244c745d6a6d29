// One pupil of the year group in the window, for a counselling talk: each row without an error
// has "im Fenster zeigen", named for screen readers with the pupil's identifying cells. It
// forgets the window's choice and clicks the row's choice in through the window's own click entry
// (the same answers as a pupil's clicks), shows the window with a line above it naming the pupil,
// and goes to the address #fenster. The window works as always; the table keeps the file's choice.
// "Zurück zur Liste", the browser's back button or the link to the view show the view again as it
// was (it was only hidden: its filter, sort and scroll stay), the focus on the pupil's button.
// Nothing is stored or sent.
/* exported jahrgangPupil */

// Gives the view (jahrgang_view.js) pupilChoices, pupilButton and clearPupils. forget() and
// click(place) are the window's (web/page/main.cpp).
function jahrgangPupil(view, forget, click) {
    var kHash = '#fenster';
    var choices = [];   // per row of the table, in the file's order: its buttons' places, or ''
    var opened = null;  // the button of the pupil shown in the window
    var line = document.createElement('div');
    line.id = 'pupil-line';
    line.setAttribute('role', 'region');
    line.setAttribute('aria-label', 'Wahl aus der Tabelle');
    line.tabIndex = -1;
    line.hidden = true;
    var back = line.appendChild(document.createElement('button'));
    back.type = 'button';
    back.id = 'pupil-back';
    back.textContent = 'Zurück zur Liste';
    var named = line.appendChild(document.createElement('span'));
    named.id = 'pupil-named';
    var frame = document.getElementById('frame');
    frame.parentNode.insertBefore(line, frame);

    view.pupilChoices = function(bytes) {
        var fields = new TextDecoder().decode(bytes).split(String.fromCharCode(0));
        choices = choices.concat(fields.slice(0, -1));
    };
    view.clearPupils = function() {
        choices = [];
        opened = null;
        line.hidden = true;
    };

    // The pupil's identifying cells: the row's headers (their own text, without a button).
    function namesOf(row) {
        var names = [];
        Array.prototype.forEach.call(row.querySelectorAll('th'), function(cell) {
            var text = cell.firstChild && cell.firstChild.nodeType === 3 ? cell.firstChild.data : '';
            if (text.trim())
                names.push(text.trim());
        });
        return names.join(', ');
    }

    // Row `index` of the file (its place among the rows read) gets its button in its cell of the
    // column 'window' (jahrgang_columns.js).
    view.pupilButton = function(row, index) {
        if (!choices[index])
            return;
        var names = namesOf(row) || 'Zeile ' + (index + 1);
        var button = document.createElement('button');
        button.type = 'button';
        button.className = 'pupil-open';
        button.id = 'pupil-open-' + index;
        button.textContent = 'im Fenster zeigen';
        button.setAttribute('aria-label', 'im Fenster zeigen: ' + names);
        button.addEventListener('click', function() { open(button, choices[index], names); });
        row.querySelector('td.window').appendChild(button);
    };

    function open(button, places, names) {
        forget();
        places.trim().split(' ').forEach(function(place) { click(Number(place)); });
        // The verdicts' sentences of the clicks say nothing the line does not.
        document.getElementById('verdicts').textContent = '';
        named.textContent = 'Im Fenster: die Wahl von ' + names + ' aus „' + view.file +
            '“. Was hier geklickt wird, ändert die Tabelle nicht.';
        opened = button;
        location.hash = kHash;
    }

    function returnToList() {
        if (location.hash === kHash && history.length > 1)
            history.back();
        else
            location.hash = '#jahrgang';
    }
    back.addEventListener('click', returnToList);

    // After the view's own links (jahrgang_links.js), whose focus this one overrides.
    function follow() {
        var inWindow = location.hash === kHash && !!opened;
        var wasShown = !line.hidden;
        line.hidden = !inWindow;
        if (inWindow && !wasShown) {
            scrollTo(0, 0);
            line.focus({preventScroll: true});
        } else if (location.hash === '#jahrgang' && opened) {
            opened.focus();
        }
    }
    addEventListener('hashchange', follow);
}
