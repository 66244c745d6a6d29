// The table's columns on screen: their widths, from the longest text in each (capped; longer
// texts wrap), and the style that lays the rows out with them: the identifying columns first, as
// many of them kept at the left while scrolling sideways as take at most 60 % of the box (at
// least one). The texts are measured in the table's font; the other measures are the
// stylesheet's (jahrgang.css, #jahrgang-table).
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
            error: px('--error-column'),
            hintsHead: px('--hints-head'),
        };
    }

    // The added columns' widths: each rule's, and the error's; the hints' is measured (0).
    function fixedWidth(added, columns, sizes) {
        if (added < 0)
            return 0;
        if (added < columns.rules)
            return sizes.rule;
        return added === columns.added - 1 ? sizes.error : 0;
    }

    function longestTexts(queue) {
        var longest = [];
        queue.forEach(function(fields) {
            for (var i = 1; i < fields.length; ++i) {
                if (!longest[i - 1] || fields[i].length > longest[i - 1].length)
                    longest[i - 1] = fields[i];
            }
        });
        return longest;
    }

    function measureColumns(queue, columns) {
        var longest = longestTexts(queue);
        var sizes = measures();
        var context = document.createElement('canvas').getContext('2d');
        var head = table.tHead.rows[0].cells;
        var widths = [];
        for (var j = 0; j < head.length; ++j) {
            var fixed = fixedWidth(j - columns.width, columns, sizes);
            if (fixed) {
                widths.push(fixed);
                continue;
            }
            context.font = 'bold ' + sizes.font;
            var width = j < columns.width ? context.measureText(head[j].textContent).width :
                                            sizes.hintsHead;
            context.font = sizes.font;
            width = Math.max(width, context.measureText(longest[j] || '').width);
            widths.push(
                Math.ceil(Math.min(sizes.widest, Math.max(sizes.narrowest, width + sizes.cell))));
        }
        return widths;
    }

    var sum = function(widths) { return widths.reduce(function(a, b) { return a + b; }, 0); };

    function placement(columns, widths, room) {
        var ids = columns.ids;
        var rest = widths.map(function(w, j) { return j; })
                       .filter(function(j) { return ids.indexOf(j) < 0; });
        var order = ids.concat(rest);
        var rules = [
            '#jahrgang-table{width:' + sum(widths) + 'px}',
            '#jahrgang-table tr{grid-template-columns:' +
                order.map(function(j) { return widths[j] + 'px'; }).join(' ') + '}'
        ];
        var left = 0;
        ids.forEach(function(j, k) {
            var cell = '#jahrgang-table tr>:nth-child(' + (j + 1) + ')';
            var stays = k === 0 || left + widths[j] <= 0.6 * room;
            rules.push(
                cell + '{order:-1' +
                (stays ? ';position:sticky;z-index:1;left:' + left + 'px' : '') + '}');
            left += widths[j];
        });
        // On paper every column in its share of the page's width.
        var total = sum(widths);
        var paper = widths.map(function(w, j) {
            return '#jahrgang-table thead th:nth-child(' + (j + 1) +
                '){width:' + (100 * w / total).toFixed(2) + '%}';
        });
        return '@media screen{' + rules.join('\n') +
            '}@media print{#jahrgang-table{table-layout:fixed}' + paper.join('') + '}';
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
            view.widths = measureColumns(queue, view.columns);
        var room = document.getElementById('jahrgang-scroll').clientWidth;
        style.textContent = view.widths ? placement(view.columns, view.widths, room) : '';
    };
    addEventListener('resize', function() {
        if (view.widths)
            view.layout();
    });
}
