// The view's table: its head, and its rows as they come from the reader.
#include <emscripten/emscripten.h>

#include "jahrgang_dom.h"

// clang-format off
EM_JS(void, abiturwahl_jahrgang_head, (const char* names, int length), {
    var row = document.createElement("tr");
    new TextDecoder().decode(HEAPU8.subarray(names, names + length)).split(String.fromCharCode(0)).slice(0, -1)
        .forEach(function(name, column, names) {
            var cell = document.createElement("th");
            cell.scope = "col";
            cell.textContent = name;
            if (column >= names.length - 9 && column < names.length - 2) cell.className = "rule";
            row.appendChild(cell);
        });
    var table = document.getElementById("jahrgang-table");
    table.tHead.appendChild(row);
    table.hidden = false;
});

// The rows wait in a queue until the file is read. Then the first ones go into the table with
// the summary, and all the others at once after that frame has been painted (each addition lays
// out the whole table again, so a long table is filled in two steps, not in many); the view says
// "jahrgang-read" once all are in. A row: its kind, its cells as read (the first one heads the
// row), the verdicts as their words with a sign before them (drawn by the style, not read out),
// the hints and the error.
EM_JS(void, abiturwahl_jahrgang_rows, (const char* bytes, int length, int width), {
    var fields = new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + length)).split(String.fromCharCode(0));
    var perRow = width + 10;
    for (var at = 0; at + perRow <= fields.length; at += perRow) {
        Module.jahrgangQueue.push(fields.slice(at, at + perRow));
    }
});

EM_JS(void, abiturwahl_jahrgang_define_filling, (), {
    function rowOf(fields, width) {
        var row = document.createElement("tr");
        row.className = fields[0];
        for (var i = 1; i < fields.length; ++i) {
            var text = fields[i];
            var cell = document.createElement(i === 1 ? "th" : "td");
            if (i === 1) cell.scope = "row";
            if (i > width && i <= width + 7) cell.className = text;  // the sign before the word
            cell.textContent = text;
            if (i === fields.length - 1) cell.className = "error-text";
            row.appendChild(cell);
        }
        return row;
    }
    // Puts up to `count` waiting rows into the table, the rest after the next frame; once none
    // waits, says so. A newer file (another filling) stops an older one's rest.
    Module.jahrgangFill = function(count, filling) {
        if (filling !== Module.jahrgangFilling) return;
        var table = document.getElementById("jahrgang-table");
        var queue = Module.jahrgangQueue;
        var end = Math.min(queue.length, Module.jahrgangNext + count);
        if (Module.jahrgangNext < end) {
            var body = table.tBodies[0] || table.appendChild(document.createElement("tbody"));
            var width = table.tHead.rows[0].cells.length - 9;
            var rows = document.createDocumentFragment();
            for (; Module.jahrgangNext < end; ++Module.jahrgangNext) rows.appendChild(rowOf(queue[Module.jahrgangNext], width));
            body.appendChild(rows);
        }
        if (Module.jahrgangNext < queue.length) {
            requestAnimationFrame(function() {
                setTimeout(function() { Module.jahrgangFill(queue.length, filling); });
            });
        } else {
            Module.jahrgangQueue = [];
            Module.jahrgangNext = 0;
            document.getElementById("jahrgang").dispatchEvent(new Event("jahrgang-read"));
        }
    };
});

// The file is read (or found unreadable): the first rows go in now, the rest after that frame.
EM_JS(void, abiturwahl_jahrgang_fill, (), {
    document.getElementById("jahrgang").dispatchEvent(new Event("jahrgang-summary"));
    Module.jahrgangFill(100, Module.jahrgangFilling);
});

// clang-format on

namespace abitur::web::jahrgang::dom {

void prepareTable() {
    abiturwahl_jahrgang_define_filling();
}

void tableHead(std::string_view names) {
    abiturwahl_jahrgang_head(names.data(), int(names.size()));
}

void tableRows(std::string_view fields, std::size_t width) {
    abiturwahl_jahrgang_rows(fields.data(), int(fields.size()), int(width));
}

void showRows() {
    abiturwahl_jahrgang_fill();
}

}  // namespace abitur::web::jahrgang::dom
