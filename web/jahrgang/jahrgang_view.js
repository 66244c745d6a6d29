// The year group view's script (#jahrgang), one file per job: this one holds the view's state,
// the one object that it hands to the other parts when the page starts (bind), and what the
// page's C++ calls through the bindings in jahrgang_dom.cpp. Every text from the file is set as
// text (textContent), never as markup.
//
// Each other file is one part of the view: a factory, jahrgangX(view, ...), whose header says
// what it needs and what it gives. It returns the functions it gives, which adopt() puts on the
// view, and its hooks: what it does on an occasion on which several parts act (the view cleared
// for the next file, a new address). The view calls each hook list from one place, in the order
// that hookOrder states, whichever part was bound first. No part wraps or replaces another's
// function: adopt() refuses a name that is given already.
//
// Needs: the parts' factories (jahrgang_*.js). The page's C++ calls bind() once the program
// runs, then jahrgangPupil (jahrgang_pupil.cpp), which adopts its part itself.
// Gives the page's C++: bind, clear, finished and unreadable; head and rows (jahrgang_table.js),
// reportBlock (jahrgang_report.js), subjects (jahrgang_subjects.js) and pupilChoices
// (jahrgang_pupil.js) once their parts are adopted. Gives the parts: the state and the constants
// below, adopt, windowed, number, fieldsOf, progress, afterFrame and fileError.
/* exported jahrgang */
/* global jahrgangColumns, jahrgangFile, jahrgangFilter, jahrgangLayout, jahrgangLinks, jahrgangPaper, jahrgangReport,
   jahrgangScreen, jahrgangSubjects, jahrgangSwitch, jahrgangTable, jahrgangWindow */

const jahrgang = {
    file: '',       // the name of the file read last
    queue: [],      // the rows read, each a list of its fields, until the file is read
    all: [],        // the rows as records (jahrgang_table.js) in the file's order, shown or not
    shown: [],      // those the filters show, in the order shown
    placing: 0,     // counts the placings of rows: a newer one stops an older one's rest
    rest: null,     // puts the rows still to be placed into the table at once, while some are
    source: null,   // the description of the rows, as the page's C++ gave it (jahrgang_table.js)
    columns: null,  // the view's columns (jahrgang_columns.js)
    widths: null,   // their widths on screen (jahrgang_layout.js)
    // A year group has fewer lines than this; a table of more shows only the rows near the view.
    kYearGroupMost: 20000,
    // The time one task of the view's long jobs may take (reading the file, putting rows into
    // the table, preparing a sort) before the browser paints a frame and the job goes on.
    kTaskMs: 25,
    // The parts whose hooks run on each occasion, in this order:
    hookOrder: {
        // clear(), before the next file: the table (its rows and head; the last file's placing
        // stops), the group choices, the sort, the rows built near the view, the columns'
        // style, the report and the printout, the exams per subject and their section, the pupils' choices and
        // the line above the window.
        clear: ['table', 'filter', 'switch', 'window', 'layout', 'report', 'paper', 'subjects', 'screen', 'pupil'],
        // A new address: the links first (the window's notice goes, the view shows or hides,
        // the focus goes to the heading of what shows), then the line above the window for a
        // pupil, which shows at #fenster and takes the focus from the links' heading.
        hashchange: ['links', 'pupil'],
    },
    // The hooks, each list in the order above (a part not bound leaves its place empty).
    hooks: { clear: [], hashchange: [] },
};

// Puts a part's functions on the view and its hooks (part.hooks, a function per occasion) at the
// part's place in their lists. Throws when a name is given already or the part has no place.
jahrgang.adopt = function(name, part) {
    for (const key of Object.keys(part).filter((given) => given !== 'hooks')) {
        if (key in jahrgang)
            throw new Error(`jahrgang: ${name} gives ${key}, which the view has already`);
        jahrgang[key] = part[key];
    }
    for (const occasion of Object.keys(part.hooks || {})) {
        const place = (jahrgang.hookOrder[occasion] || []).indexOf(name);
        if (place < 0)
            throw new Error(`jahrgang: ${name} has no place in the hooks of ${occasion}`);
        jahrgang.hooks[occasion][place] = part.hooks[occasion];
    }
};

// Whether the table shows only the rows near the view (jahrgang_window.js).
jahrgang.windowed = () => jahrgang.all.length > jahrgang.kYearGroupMost;

// A count as German writes it (25.000).
jahrgang.number = (n) => n.toLocaleString('de-DE');

// The fields that the page's C++ hands over as bytes, each followed by a NUL, as texts.
jahrgang.fieldsOf = (bytes) => new TextDecoder().decode(bytes).split('\0').slice(0, -1);

// Makes the view's controls work. The file goes to the program's reader in pieces of `piece`
// bytes: begin() returns where in memory() they go, feed(length) reads one and says whether the
// file is still readable, finish() ends the file.
jahrgang.bind = function(piece, memory, begin, feed, finish) {
    const view = jahrgang;
    // A printout holds every row, also while the table is still being filled.
    addEventListener('beforeprint', () => {
        if (view.rest)
            view.rest();
    });
    // The page's one listener for a new address: the parts' hooks, in their order.
    addEventListener('hashchange', () => view.hooks.hashchange.forEach((run) => run()));
    view.adopt('columns', jahrgangColumns());
    view.adopt('table', jahrgangTable(view));
    view.adopt('layout', jahrgangLayout(view));
    view.adopt('window', jahrgangWindow(view));
    view.adopt('paper', jahrgangPaper(view));
    view.adopt('file', jahrgangFile(view, piece, {
        begin,
        feed(part, at) {
            memory().set(part, at);
            return feed(part.length);
        },
        finish,
    }));
    view.adopt('filter', jahrgangFilter(view));
    view.adopt('switch', jahrgangSwitch(view));
    view.adopt('report', jahrgangReport(view));
    view.adopt('links', jahrgangLinks());
    view.adopt('subjects', jahrgangSubjects(view));
    view.adopt('screen', jahrgangScreen());
};

// The line that says how far reading or filling is; hidden when empty.
jahrgang.progress = function(text) {
    const progress = document.getElementById('jahrgang-progress');
    progress.textContent = text;
    progress.hidden = !text;
};

// Runs `then` once the browser has painted a frame (at once in a hidden tab, which paints none).
jahrgang.afterFrame = function(then) {
    if (document.hidden)
        setTimeout(then);
    else
        requestAnimationFrame(() => setTimeout(then));
};

// All rows are in the table: the box takes the keyboard's focus, the line below the switch counts
// them.
jahrgang.filled = function() {
    jahrgang.progress('');
    const box = document.getElementById('jahrgang-scroll');
    box.removeAttribute('aria-busy');
    if (!document.getElementById('jahrgang-table').hidden)
        box.tabIndex = 0;
    jahrgang.count();
    document.getElementById('jahrgang').dispatchEvent(new Event('jahrgang-read'));
};

// Empties the view for the next file: each part's own (hooks.clear), then the summary's lines.
jahrgang.clear = function() {
    jahrgang.hooks.clear.forEach((run) => run());
    const box = document.getElementById('jahrgang-scroll');
    box.removeAttribute('tabindex');
    box.removeAttribute('aria-busy');
    document.getElementById('jahrgang-count').textContent = '';
    document.getElementById('jahrgang-error').hidden = true;
};

// Says why the file cannot be read, after its name.
jahrgang.fileError = function(reason) {
    document.getElementById('jahrgang-status').textContent = '';
    jahrgang.progress('');
    const error = document.getElementById('jahrgang-error');
    error.textContent = `„${jahrgang.file}“ lässt sich nicht als Tabelle lesen: ${reason}`;
    error.hidden = false;
};

// Once the file is read (or found unreadable) the columns are chosen and measured and the first
// rows go in with the summary, the rest after each painted frame. For a table of more rows than
// a year group has, each of these steps is a task of its own, after a painted frame: together
// they would hold the page for half a second.
jahrgang.showRows = function() {
    const view = jahrgang;
    document.getElementById('jahrgang').dispatchEvent(new Event('jahrgang-summary'));
    if (!view.source || document.getElementById('jahrgang-table').hidden) {
        view.filled();
        return;
    }
    const steps = [
        () => view.buildHead(),
        () => view.filterChoices(),
        () => view.layout(view.queue),
        () => view.records(),
        () => view.arrange(true, view.filled),
    ];
    if (view.queue.length <= view.kYearGroupMost) {
        steps.forEach((step) => step());
        return;
    }
    // A newer file (its own description) stops the steps left.
    const source = view.source;
    const next = (at) => {
        if (source !== view.source)
            return;
        steps[at]();
        if (at + 1 < steps.length)
            view.afterFrame(() => next(at + 1));
    };
    next(0);
};

// The summary after the whole file was read; the report may be saved.
jahrgang.finished = function(summary) {
    // A file of more lines than a year group has was perhaps chosen by mistake.
    const more = jahrgang.queue.length >= jahrgang.kYearGroupMost ?
        ' Das sind mehr Zeilen, als ein Jahrgang hat: Ist es die richtige Datei?' : '';
    document.getElementById('jahrgang-status').textContent = `„${jahrgang.file}“: ${summary}${more}`;
    jahrgang.reportDone();
    jahrgang.showRows();
};

// The reader found the file unreadable.
jahrgang.unreadable = function(reason) {
    jahrgang.fileError(reason);
    jahrgang.showRows();
};
