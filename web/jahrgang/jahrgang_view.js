// The year group view's script (#jahrgang), one file per job: this one holds the view's state,
// the one object that it hands to the other parts when the page starts (bind), which give it
// their functions; and what the page's C++ calls through the bindings in jahrgang_dom.cpp. Every
// text from the file is set as text (textContent), never as markup.
/* exported jahrgang */
/* global jahrgangColumns, jahrgangFile, jahrgangLayout, jahrgangLinks, jahrgangPaper, jahrgangReport,
   jahrgangSwitch, jahrgangTable, jahrgangWindow */
/* global jahrgangSubjects */

var jahrgang = {
    file: '',       // the name of the file read last
    queue: [],      // the rows read, each a list of its fields, until the file is read
    all: [],        // the rows as records (jahrgang_table.js) in the file's order, shown or not
    shown: [],      // those the filters show, in the order shown
    placing: 0,     // counts the placings of rows: a newer one stops an older one's rest
    rest: null,     // puts the rows still to be placed into the table at once, while some are
    source: null,   // the head as the file gave it (jahrgang_table.js)
    columns: null,  // the view's columns (jahrgang_columns.js)
    widths: null,   // their widths on screen (jahrgang_layout.js)
    // A year group has fewer lines than this; a table of more shows only the rows near the view.
    kYearGroupMost: 20000,
};

// Whether the table shows only the rows near the view (jahrgang_window.js).
jahrgang.windowed = function() { return jahrgang.all.length > jahrgang.kYearGroupMost; };

// Makes the view's controls work. The file goes to the program's reader in pieces of `piece`
// bytes: begin() returns where in memory() they go, feed(length) reads one and says whether the
// file is still readable, finish() ends the file.
jahrgang.bind = function(piece, memory, begin, feed, finish) {
    var view = jahrgang;
    // A printout holds every row, also while the table is still being filled.
    addEventListener('beforeprint', function() {
        if (view.rest)
            view.rest();
    });
    jahrgangColumns(view);
    jahrgangTable(view);
    jahrgangLayout(view);
    jahrgangWindow(view);
    jahrgangPaper(view);
    jahrgangFile(view, piece, {
        begin: begin,
        feed: function(part, at) {
            memory().set(part, at);
            return feed(part.length);
        },
        finish: finish,
    });
    jahrgangSwitch(view);
    jahrgangReport(view);
    jahrgangLinks();
    jahrgangSubjects(view);
};

// The line that says how far reading or filling is; hidden when empty.
jahrgang.progress = function(text) {
    var progress = document.getElementById('jahrgang-progress');
    progress.textContent = text;
    progress.hidden = !text;
};

// Runs `then` once the browser has painted a frame (at once in a hidden tab, which paints none).
jahrgang.afterFrame = function(then) {
    if (document.hidden)
        setTimeout(then);
    else
        requestAnimationFrame(function() { setTimeout(then); });
};

// All rows are in the table: the box takes the keyboard's focus, the line below the switch counts
// them.
jahrgang.filled = function() {
    jahrgang.progress('');
    var box = document.getElementById('jahrgang-scroll');
    box.removeAttribute('aria-busy');
    if (!document.getElementById('jahrgang-table').hidden)
        box.tabIndex = 0;
    jahrgang.count();
    document.getElementById('jahrgang').dispatchEvent(new Event('jahrgang-read'));
};

// Empties the table, the summary and the report, for the next file.
jahrgang.clear = function() {
    jahrgang.clearTable();
    var box = document.getElementById('jahrgang-scroll');
    box.removeAttribute('tabindex');
    box.removeAttribute('aria-busy');
    document.getElementById('jahrgang-count').textContent = '';
    document.getElementById('jahrgang-error').hidden = true;
    jahrgang.clearReport();
    jahrgang.clearSubjects();
    jahrgang.clearPupils();
};

// Says why the file cannot be read, after its name.
jahrgang.fileError = function(reason) {
    document.getElementById('jahrgang-status').textContent = '';
    jahrgang.progress('');
    var error = document.getElementById('jahrgang-error');
    error.textContent = '„' + jahrgang.file + '“ lässt sich nicht als Tabelle lesen: ' + reason;
    error.hidden = false;
};

// Once the file is read (or found unreadable) the columns are chosen and measured and the first
// rows go in with the summary, the rest after each painted frame.
jahrgang.showRows = function() {
    document.getElementById('jahrgang').dispatchEvent(new Event('jahrgang-summary'));
    if (jahrgang.source && !document.getElementById('jahrgang-table').hidden) {
        jahrgang.buildHead();
        jahrgang.groupChoice();
        jahrgang.layout(jahrgang.queue);
        jahrgang.records();
        jahrgang.arrange(true, jahrgang.filled);
    } else {
        jahrgang.filled();
    }
};

// The summary after the whole file was read; the report may be saved.
jahrgang.finished = function(summary) {
    // A file of more lines than a year group has was perhaps chosen by mistake.
    var more = jahrgang.queue.length >= jahrgang.kYearGroupMost ?
        ' Das sind mehr Zeilen, als ein Jahrgang hat: Ist es die richtige Datei?' : '';
    document.getElementById('jahrgang-status').textContent = '„' + jahrgang.file + '“: ' + summary + more;
    jahrgang.reportDone();
    jahrgang.showRows();
};

// The reader found the file unreadable.
jahrgang.unreadable = function(reason) {
    jahrgang.fileError(reason);
    jahrgang.showRows();
};
