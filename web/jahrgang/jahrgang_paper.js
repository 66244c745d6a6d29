// The printout's worklist: when the page is printed with the view shown, the rows shown (the
// filters and the sort apply) are copied into plain tables of kBlockRows rows each, only the
// worklist's columns (the identifying ones, the result and the choice), each block on a new page
// with the head repeated on every page; the copy is emptied after printing. Chromium's memory for
// printing one table grows faster than its rows (6,000 pupils in one table took 1.4 GB in the
// page's process, in blocks of 500 rows 0.8 GB), so the screen's table is not what is printed. A
// browser that prints without telling the page first prints the screen's table
// (jahrgang.css), which shows the same columns on paper.
/* exported jahrgangPaper */

function jahrgangPaper(view) {
    var kBlockRows = 500;
    var paper = document.getElementById('jahrgang-paper');

    function cell(tag, text) {
        var element = document.createElement(tag);
        element.textContent = text;
        return element;
    }

    function block(records, columns) {
        var table = document.createElement('table');
        var head = table.createTHead().insertRow();
        columns.forEach(function(column) {
            head.appendChild(cell('th', column.head)).scope = 'col';
        });
        var body = table.createTBody();
        records.forEach(function(record) {
            var row = body.insertRow();
            row.className = record.fields[0];
            columns.forEach(function(column) {
                var heads = column.kind === 'pupil';
                var element = row.appendChild(cell(heads ? 'th' : 'td', record.fields[column.field]));
                if (heads)
                    element.scope = 'row';
                else if (column.kind === 'result')
                    element.className = 'result';
            });
        });
        return table;
    }

    addEventListener('beforeprint', function() {
        var shown = document.getElementById('jahrgang').classList.contains('shown');
        if (!shown || !view.columns || view.windowed())
            return;
        var columns = view.columns.list.filter(view.onPaper);
        var blocks = [];
        for (var at = 0; at < view.shown.length; at += kBlockRows)
            blocks.push(block(view.shown.slice(at, at + kBlockRows), columns));
        paper.replaceChildren.apply(paper, blocks);
    });
    addEventListener('afterprint', function() { paper.replaceChildren(); });
}
