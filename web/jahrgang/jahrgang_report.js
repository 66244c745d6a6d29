// The report, kept block by block as the reader writes it, and saved under the checked file's
// name, without its extension and with the characters no file name may hold replaced:
// "kurs 12.csv" gives "kurs 12-bericht.csv".
/* exported jahrgangReport */

// Gives the view (jahrgang_view.js) reportBlock, reportDone and clearReport.
function jahrgangReport(view) {
    var save = document.getElementById('jahrgang-save');
    var blocks = [];
    function reportName(file) {
        var base = String(file || '').replace(/[.][^.]*$/, '');
        var safe = '';
        for (var i = 0; i < base.length; ++i) {
            var code = base.charCodeAt(i);
            var unsafe = code < 32 || code === 127 || code === 34 || code === 92 ||
                '/:*?<>|'.indexOf(base.charAt(i)) >= 0;
            safe += unsafe ? '_' : base.charAt(i);
        }
        return (safe.trim().replace(/^[.]+/, '') || 'jahrgang') + '-bericht.csv';
    }
    save.addEventListener('click', function() {
        var link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob(blocks, {type: 'text/csv;charset=utf-8'}));
        link.download = reportName(view.file);
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    });
    view.reportBlock = function(bytes) { blocks.push(bytes); };
    view.reportDone = function() { save.disabled = false; };
    view.clearReport = function() {
        save.disabled = true;
        blocks = [];
    };
}
