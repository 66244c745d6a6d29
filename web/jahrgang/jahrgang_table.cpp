// The view's table: its head, and its rows as they come from the reader.
//
// On screen each row is a grid of its own with the same columns (the style below the table's
// rules, written by the page once the rows are known), and the rows come in bodies of
// kSliceRows each that the browser lays out and paints only while they are near the view
// (content-visibility): a year group of thousands costs what the rows in view cost, when it is
// filled, filtered or scrolled. The pupil's identifying columns come first and stay at the left,
// the head stays at the top. On paper the same elements are laid out as a plain table
// (jahrgang.css). Roles are set on every element, as a table's elements laid out as grids lose
// them in some browsers.
#include <emscripten/emscripten.h>

#include "jahrgang_dom.h"
#include "report_columns.h"

// clang-format off
EM_JS(void, abiturwahl_jahrgang_head, (const char* names, int length, const char* kinds, int rules, int added), {
    var text = new TextDecoder().decode(HEAPU8.subarray(names, names + length));
    Module.jahrgangHead(text.split(String.fromCharCode(0)).slice(0, -1), UTF8ToString(kinds), rules, added);
});

// The rows wait in a queue until the file is read; then they are put into the table slice by
// slice (jahrgangFill). A row: its kind, its cells as read, the verdicts as their words (the
// style draws a sign before them, not read out), the hints and the error.
EM_JS(void, abiturwahl_jahrgang_rows, (const char* bytes, int length), {
    var fields = new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + length)).split(String.fromCharCode(0));
    var perRow = 1 + Module.jahrgangColumns.width + Module.jahrgangColumns.added;
    for (var at = 0; at + perRow <= fields.length; at += perRow) {
        Module.jahrgangQueue.push(fields.slice(at, at + perRow));
    }
});

// The head: the file's columns, then the report's added columns: the rules (their names upright
// in a narrow column on screen), then the hints and the error. The columns that identify the pupil head the rows;
// a running number does only when nothing else identifies the pupil.
EM_JS(void, abiturwahl_jahrgang_define_head, (), {
    Module.jahrgangHead = function(names, kinds, rules, added) {
        var ids = [];
        for (var j = 0; j < kinds.length; ++j) if (kinds[j] !== "c") ids.push(j);
        var named = ids.filter(function(j) { return kinds[j] === "i"; });
        Module.jahrgangColumns = {
            width: kinds.length, rules: rules, added: added, ids: ids, heads: named.length ? named : ids
        };
        var row = document.createElement("tr");
        row.setAttribute("role", "row");
        names.forEach(function(name, column) {
            var cell = document.createElement("th");
            cell.scope = "col";
            cell.setAttribute("role", "columnheader");
            if (column >= kinds.length && column < kinds.length + rules) {
                cell.className = "rule";
                cell.appendChild(document.createElement("span")).textContent = name;
            } else {
                cell.textContent = name;
            }
            row.appendChild(cell);
        });
        var table = document.getElementById("jahrgang-table");
        table.tHead.appendChild(row);
        table.hidden = false;
    };
});

// The columns' widths, from the longest text in each (capped; longer texts wrap), and the
// style that lays the rows out with them: the identifying columns first, as many of them kept
// at the left while scrolling sideways as take at most 60 % of the box (at least one).
EM_JS(void, abiturwahl_jahrgang_define_layout, (), {
    var kFont = '14px "Liberation Sans", Arial, Helvetica, sans-serif';
    var kPad = 14;
    var kCap = 224;
    // The added columns' widths: each rule's, and the error's; the hints' is measured (0).
    function fixedWidth(added, columns) {
        return added < 0 ? 0 : added < columns.rules ? 64 : added === columns.added - 1 ? 360 : 0;
    }
    function measureColumns(queue, columns) {
        var longest = [];
        queue.forEach(function(fields) {
            for (var i = 1; i < fields.length; ++i) {
                if (!longest[i - 1] || fields[i].length > longest[i - 1].length) longest[i - 1] = fields[i];
            }
        });
        var context = document.createElement("canvas").getContext("2d");
        var head = document.getElementById("jahrgang-table").tHead.rows[0].cells;
        var widths = [];
        for (var j = 0; j < head.length; ++j) {
            var fixed = fixedWidth(j - columns.width, columns);
            if (fixed) { widths.push(fixed); continue; }
            context.font = "bold " + kFont;
            var width = j < columns.width ? context.measureText(head[j].textContent).width : 90;
            context.font = kFont;
            width = Math.max(width, context.measureText(longest[j] || "").width);
            widths.push(Math.ceil(Math.min(kCap, Math.max(32, width + kPad))));
        }
        return widths;
    }
    function placement(columns, widths, room) {
        var ids = columns.ids;
        var order = ids.concat(widths.map(function(w, j) { return j; }).filter(function(j) { return ids.indexOf(j) < 0; }));
        var rules = ["#jahrgang-table{width:" + widths.reduce(function(a, b) { return a + b; }, 0) + "px}",
            "#jahrgang-table tr{grid-template-columns:" + order.map(function(j) { return widths[j] + "px"; }).join(" ") + "}"];
        var left = 0;
        ids.forEach(function(j, k) {
            var cell = "#jahrgang-table tr>:nth-child(" + (j + 1) + ")";
            var stays = k === 0 || left + widths[j] <= 0.6 * room;
            rules.push(cell + "{order:-1" + (stays ? ";position:sticky;z-index:1;left:" + left + "px" : "") + "}");
            left += widths[j];
        });
        // On paper every column in its share of the page's width.
        var total = widths.reduce(function(a, b) { return a + b; }, 0);
        var paper = widths.map(function(w, j) {
            return "#jahrgang-table thead th:nth-child(" + (j + 1) + "){width:" + (100 * w / total).toFixed(2) + "%}";
        });
        return "@media screen{" + rules.join("\n") + "}@media print{#jahrgang-table{table-layout:fixed}" + paper.join("") + "}";
    }
    Module.jahrgangLayout = function(queue) {
        var style = document.getElementById("jahrgang-layout");
        if (!style) {
            style = document.head.appendChild(document.createElement("style"));
            style.id = "jahrgang-layout";
        }
        if (queue) Module.jahrgangWidths = measureColumns(queue, Module.jahrgangColumns);
        var room = document.getElementById("jahrgang-scroll").clientWidth;
        style.textContent = Module.jahrgangWidths ? placement(Module.jahrgangColumns, Module.jahrgangWidths, room) : "";
    };
    addEventListener("resize", function() {
        if (Module.jahrgangWidths) Module.jahrgangLayout();
    });
});

EM_JS(void, abiturwahl_jahrgang_define_filling, (), {
    // A slice's rows are laid out the first time the slice comes into view, each as a grid,
    // about half a millisecond a row in Chromium: 50 rows keep that frame short, while filling
    // and while scrolling, and still fill a tall window.
    var kSliceRows = 50;
    var kTaskMs = 25;
    function rowOf(fields, columns) {
        var row = document.createElement("tr");
        row.className = fields[0];
        row.setAttribute("role", "row");
        for (var i = 1; i < fields.length; ++i) {
            var heads = i <= columns.width && columns.heads.indexOf(i - 1) >= 0;
            var cell = document.createElement(heads ? "th" : "td");
            if (heads) cell.scope = "row";
            cell.setAttribute("role", heads ? "rowheader" : "cell");
            if (i > columns.width && i <= columns.width + columns.rules) cell.className = fields[i];  // the sign before the word
            if (i === fields.length - 1) cell.className = "error-text";
            cell.textContent = fields[i];
            row.appendChild(cell);
        }
        return row;
    }
    // Runs `then` once the browser has painted a frame (at once in a hidden tab, which paints none).
    Module.jahrgangAfterFrame = function(then) {
        if (document.hidden) setTimeout(then);
        else requestAnimationFrame(function() { setTimeout(then); });
    };
    function slice(table, queue, columns) {
        var body = document.createElement("tbody");
        body.setAttribute("role", "rowgroup");
        var end = Math.min(queue.length, Module.jahrgangNext + kSliceRows);
        body.jahrgangRows = end - Module.jahrgangNext;
        body.jahrgangOpen = 0;
        for (; Module.jahrgangNext < end; ++Module.jahrgangNext) {
            var row = rowOf(queue[Module.jahrgangNext], columns);
            if (row.className !== "ok") ++body.jahrgangOpen;
            body.appendChild(row);
        }
        table.appendChild(body);
        Module.jahrgangSize(body);
    }
    // Puts waiting rows into the table, slice by slice for up to kTaskMs (all when `all`, one
    // when `first`: the task that shows the summary has done enough), the rest after the next
    // frame; says how far it is, and once none waits, says so.
    // A newer file (another filling) stops an older one's rest.
    Module.jahrgangFill = function(filling, all, first) {
        if (filling !== Module.jahrgangFilling) return;
        var table = document.getElementById("jahrgang-table");
        var queue = Module.jahrgangQueue;
        var until = first ? 0 : performance.now() + kTaskMs;
        if (first && queue.length) slice(table, queue, Module.jahrgangColumns);
        while (Module.jahrgangNext < queue.length && (all || performance.now() < until)) {
            slice(table, queue, Module.jahrgangColumns);
        }
        if (Module.jahrgangNext < queue.length) {
            Module.jahrgangProgress("Tabelle: " + Module.jahrgangNumber(Module.jahrgangNext) + " von "
                + Module.jahrgangNumber(queue.length) + " Zeilen …");
            Module.jahrgangAfterFrame(function() { Module.jahrgangFill(filling); });
        } else {
            Module.jahrgangQueue = [];
            Module.jahrgangNext = 0;
            Module.jahrgangFilled();
        }
    };
});

// The file is read (or found unreadable): the columns are measured and the first rows go in
// with the summary, the rest after each painted frame.
EM_JS(void, abiturwahl_jahrgang_fill, (), {
    document.getElementById("jahrgang").dispatchEvent(new Event("jahrgang-summary"));
    if (Module.jahrgangColumns && !document.getElementById("jahrgang-table").hidden) {
        Module.jahrgangLayout(Module.jahrgangQueue);
        document.getElementById("jahrgang-scroll").setAttribute("aria-busy", "true");
    }
    Module.jahrgangFill(Module.jahrgangFilling, false, true);
});

// clang-format on

namespace abitur::web::jahrgang::dom {

void prepareTable() {
    abiturwahl_jahrgang_define_head();
    abiturwahl_jahrgang_define_layout();
    abiturwahl_jahrgang_define_filling();
}

void tableHead(std::string_view names, const std::string& kinds) {
    abiturwahl_jahrgang_head(names.data(), int(names.size()), kinds.c_str(),
                             int(batch::kRuleColumns), int(batch::kReportColumns));
}

void tableRows(std::string_view fields) {
    abiturwahl_jahrgang_rows(fields.data(), int(fields.size()));
}

void showRows() {
    abiturwahl_jahrgang_fill();
}

}  // namespace abitur::web::jahrgang::dom
