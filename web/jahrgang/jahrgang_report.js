// The report, kept block by block as the reader writes it, and saved under the checked file's
// name, without its extension and with the characters no file name may hold replaced:
// "kurs 12.csv" gives "kurs 12-bericht.csv".
//
// Needs of the view (jahrgang_view.js): file.
// Gives: reportBlock (for the page's C++) and reportDone. Hooks: clear, where it forgets the
// report.
/* exported jahrgangReport */

function jahrgangReport(view) {
    const save = document.getElementById('jahrgang-save');
    let blocks = [];
    function reportName(file) {
        const base = String(file || '').replace(/[.][^.]*$/, '');
        let safe = '';
        for (let i = 0; i < base.length; ++i) {
            const code = base.charCodeAt(i);
            const unsafe = code < 32 || code === 127 || code === 34 || code === 92 ||
                '/:*?<>|'.includes(base.charAt(i));
            safe += unsafe ? '_' : base.charAt(i);
        }
        return `${safe.trim().replace(/^[.]+/, '') || 'jahrgang'}-bericht.csv`;
    }
    save.addEventListener('click', () => {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob(blocks, { type: 'text/csv;charset=utf-8' }));
        link.download = reportName(view.file);
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    });

    function reportBlock(bytes) {
        blocks.push(bytes);
    }
    function reportDone() {
        save.disabled = false;
    }
    function clear() {
        save.disabled = true;
        blocks = [];
    }

    return { reportBlock, reportDone, hooks: { clear } };
}
