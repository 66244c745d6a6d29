// The columns' style, written once the rows are known, walking the table of columns: on screen
// their widths, from the longest text in each (capped; longer texts wrap), the identifying
// columns kept at the left while scrolling sideways (as many as take at most 60 % of the box, at
// least one); for the phone's blocks each column's head, which a cell shows before its text;
// on paper only the worklist (the identifying columns, the result and the choice). The texts are
// measured in the table's font; the other measures are the stylesheet's (jahrgang.css,
// #jahrgang-table).
/* exported jahrgangLayout */

// Gives the view (jahrgang_view.js) layout.
function jahrgangLayout(view) {
    var table = document.getElementById('jahrgang-table');

    function measures() {
        var style = getComputedStyle(table);
        var px = function(name) { return parseFloat(style.getPropertyValue(name)); };
        return {
            font: style.fontSize + ' ' + style.fontFamily,
            cell: px('--cell-room'),
            narrowest: px('--narrowest-column'),
            widest: px('--widest-column'),
            rule: px('--rule-column'),
            result: px('--result-column'),
            choice: px('--choice-column'),
            sort: px('--sort-sign'),
        };
    }

    function longestTexts(queue, list) {
        return list.map(function(column) {
            var longest = column.sample || '';
            queue.forEach(function(fields) {
                if (column.field >= 0 && fields[column.field].length > longest.length)
                    longest = fields[column.field];
            });
            return longest;
        });
    }

    function measureColumns(queue, list) {
        var longest = longestTexts(queue, list);
        var sizes = measures();
        var context = document.createElement('canvas').getContext('2d');
        return list.map(function(column, j) {
            if (column.kind === 'rule')
                return sizes.rule;
            context.font = 'bold ' + sizes.font;
            var width = context.measureText(column.head).width +
                (column.kind === 'pupil' ? sizes.sort : 0);
            context.font = sizes.font;
            width = Math.max(width, context.measureText(longest[j]).width);
            var widest = column.kind === 'result' ? sizes.result :
                column.kind === 'choice'                 ? sizes.choice :
                                                           sizes.widest;
            return Math.ceil(Math.min(widest, Math.max(sizes.narrowest, width + sizes.cell)));
        });
    }

    var sum = function(widths) { return widths.reduce(function(a, b) { return a + b; }, 0); };
    // A text as a string of CSS.
    var cssString = function(text) {
        return '"' + text.replace(/[\\"]/g, '\\$&').replace(/[\n\r\f]/g, ' ') + '"';
    };

    function placement(list, widths, room) {
        var cell = function(j, rows) {
            return '#jahrgang-table ' + (rows || 'tr') + '>:nth-child(' + (j + 1) + ')';
        };
        var rules = [
            '#jahrgang-table{width:' + sum(widths) + 'px}',
            '#jahrgang-table tr{grid-template-columns:' +
                widths.map(function(w) { return w + 'px'; }).join(' ') + '}'
        ];
        var left = 0;
        var heads = [];
        var paper = [];
        list.forEach(function(column, j) {
            if (column.kind === 'pupil' && (j === 0 || left + widths[j] <= 0.6 * room)) {
                rules.push(cell(j) + '{position:sticky;z-index:1;left:' + left + 'px}');
                left += widths[j];
            }
            if (column.kind === 'choice' || column.kind === 'hints' || column.kind === 'other')
                heads.push(cell(j, 'tbody tr') + '{--head:' + cssString(column.head) + '}');
            if (!view.onPaper(column))
                paper.push(cell(j));
        });
        return '@media screen{' + rules.join('\n') + '}\n' + heads.join('\n') +
            (paper.length ? '\n@media print{' + paper.join(',') + '{display:none}}' : '');
    }

    // Writes the columns' style: measured anew from the rows waiting in `queue`, or else with
    // the widths measured last (none after clearTable).
    view.layout = function(queue) {
        var style = document.getElementById('jahrgang-layout');
        if (!style) {
            style = document.head.appendChild(document.createElement('style'));
            style.id = 'jahrgang-layout';
        }
        if (queue)
            view.widths = measureColumns(queue, view.columns.list);
        var room = document.getElementById('jahrgang-scroll').clientWidth;
        style.textContent = view.widths ? placement(view.columns.list, view.widths, room) : '';
    };
    addEventListener('resize', function() {
        if (view.widths)
            view.layout();
    });
}
