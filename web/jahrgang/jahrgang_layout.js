// The columns' style, written once the rows are known, walking the table of columns: on screen
// their widths, from the longest text in each (capped; longer texts wrap), the identifying
// columns kept at the left while scrolling sideways (as many as take at most 60 % of the box, at
// least one); for the phone's blocks each column's head, which a cell shows before its text;
// on paper only the worklist (onPaper). The texts are
// measured in the table's font; the other measures are the stylesheet's (jahrgang.css,
// #jahrgang-table).
//
// Needs of the view (jahrgang_view.js): columns, widths (which it sets) and kYearGroupMost; onPaper
// (jahrgang_columns.js).
// Gives: layout and estimate. Hooks: clear, where it forgets the widths and empties the style.
/* exported jahrgangLayout */

function jahrgangLayout(view) {
    const table = document.getElementById('jahrgang-table');

    function measures() {
        const style = getComputedStyle(table);
        const px = (name) => parseFloat(style.getPropertyValue(name));
        return {
            font: `${style.fontSize} ${style.fontFamily}`,
            line: parseFloat(style.lineHeight),
            rowRoom: px('--row-room'),
            cell: px('--cell-room'),
            narrowest: px('--narrowest-column'),
            widest: px('--widest-column'),
            rule: px('--rule-column'),
            result: px('--result-column'),
            choice: px('--choice-column'),
            sort: px('--sort-sign'),
        };
    }

    // A column's longest text and its longest words (by their letters: a few of each length
    // within two letters of the longest are measured), which no column breaks inside. A table of
    // more rows than a year group has shows each row on one line, cut at its end (jahrgang.css,
    // windowed): its words are not looked for.
    const kWordSlack = 2;
    const kSamples = 8;
    function longestOf(queue, column) {
        let text = column.sample || '';
        const byLength = [];
        const lines = queue.length <= view.kYearGroupMost;
        for (const fields of queue) {
            const cell = column.field >= 0 ? fields[column.field] : '';
            if (cell.length > text.length)
                text = cell;
            if (!lines)
                continue;
            for (const word of /\s/.test(cell) ? cell.split(/\s+/) : [cell]) {
                const same = byLength[word.length] || (byLength[word.length] = []);
                if (same.length < kSamples && !same.includes(word))
                    same.push(word);
            }
        }
        const words = [];
        for (let length = byLength.length - 1; length >= 0 && length + kWordSlack >= byLength.length - 1; --length)
            words.push.apply(words, byLength[length] || []);
        return { text, words };
    }

    // Each column as wide as its longest text, up to its kind's widest; never narrower than its
    // longest word (nor its head's).
    function measureColumns(queue, list) {
        const sizes = measures();
        const context = document.createElement('canvas').getContext('2d');
        const width = (text) => context.measureText(text).width;
        return list.map((column) => {
            if (column.kind === 'rule')
                return sizes.rule;
            const longest = longestOf(queue, column);
            context.font = `bold ${sizes.font}`;
            const widest = (texts) => texts.reduce((most, text) => Math.max(most, width(text)), 0);
            const head = widest(column.head.split(/\s+/)) + (column.identifying || column.kind === 'result' ? sizes.sort : 0);
            context.font = sizes.font;
            const word = Math.max(head, widest(longest.words));
            const most = column.kind === 'result' ? sizes.result :
                column.kind === 'choice'               ? sizes.choice :
                                                         sizes.widest;
            const text = Math.min(most, Math.max(width(longest.text), word));
            return Math.ceil(Math.max(sizes.narrowest, word, text) + sizes.cell);
        });
    }

    const sum = (widths) => widths.reduce((a, b) => a + b, 0);
    // A text as a string of CSS.
    const cssString = (text) => `"${text.replace(/[\\"]/g, '\\$&').replace(/[\n\r\f]/g, ' ')}"`;

    function placement(list, widths, room) {
        const cell = (j, rows) => `#jahrgang-table ${rows || 'tr'}>:nth-child(${j + 1})`;
        const rules = [
            `#jahrgang-table{width:${sum(widths)}px}`,
            `#jahrgang-table tr{grid-template-columns:${widths.map((w) => `${w}px`).join(' ')}}`,
        ];
        let left = 0;
        const heads = [];
        const paper = [];
        list.forEach((column, j) => {
            if (column.kind === 'pupil' && (j === 0 || left + widths[j] <= 0.6 * room)) {
                rules.push(`${cell(j)}{position:sticky;z-index:1;left:${left}px}`);
                left += widths[j];
            }
            if (column.kind === 'choice' || column.kind === 'hints' || column.kind === 'other')
                heads.push(`${cell(j, 'tbody tr')}{--head:${cssString(column.head)}}`);
            if (!view.onPaper(column))
                paper.push(cell(j));
        });
        return `@media screen{${rules.join('\n')}}\n${heads.join('\n')}` +
            (paper.length ? `\n@media print{${paper.join(',')}{display:none}}` : '');
    }

    // Writes the columns' style: measured anew from the rows waiting in `queue`, or else with
    // the widths measured last (none once cleared).
    function layout(queue) {
        let style = document.getElementById('jahrgang-layout');
        if (!style) {
            style = document.head.appendChild(document.createElement('style'));
            style.id = 'jahrgang-layout';
        }
        if (queue) {
            view.widths = measureColumns(queue, view.columns.list);
            lines = linesOf(view.columns.list, view.widths);
        }
        const room = document.getElementById('jahrgang-scroll').clientWidth;
        style.textContent = view.widths ? placement(view.columns.list, view.widths, room) : '';
    }
    addEventListener('resize', () => {
        if (view.widths)
            layout();
    });

    // How a row's height follows from its texts: per column its field and the letters that fit
    // one of its lines (by the table's mean letter width), the height of a line and what a row
    // adds to its lines.
    let lines = null;
    function linesOf(list, widths) {
        const sizes = measures();
        const context = document.createElement('canvas').getContext('2d');
        context.font = sizes.font;
        const kLetters = 'Schülerin Mathematik Geschichte Englisch 12a Fehler offen: P5 fehlt';
        const letter = context.measureText(kLetters).width / kLetters.length;
        // A line that wraps between words leaves room at its end: about a word's.
        const kWrapped = 0.85;
        const columns = list.map((column, j) => ({ field: column.field, letters: Math.max(1, kWrapped * (widths[j] - sizes.cell) / letter) }))
            .filter((column, j) => column.field >= 0 && list[j].kind !== 'rule');
        return { columns, line: sizes.line, room: sizes.rowRoom };
    }

    // A row's height on screen as near as its texts tell, for a row not laid out yet.
    function estimate(fields) {
        let most = 1;
        for (const column of lines.columns)
            most = Math.max(most, Math.ceil(fields[column.field].length / column.letters));
        return most * lines.line + lines.room;
    }

    // No widths for the next file until its rows are measured.
    function clear() {
        view.widths = null;
        lines = null;
        layout();
    }

    return { layout, estimate, hooks: { clear } };
}
