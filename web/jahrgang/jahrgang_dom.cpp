#include "jahrgang_dom.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, abiturwahl_jahrgang_bind, (int piece), {
    var view = document.getElementById("jahrgang");
    var input = document.getElementById("jahrgang-file");
    var status = document.getElementById("jahrgang-status");
    var reads = 0;
    // The file's bytes are handed to the reader piece by piece, all in one task, so that a file
    // chosen while another is still being loaded replaces it and never mixes with it.
    function read(file) {
        var read = ++reads;
        Module.jahrgangFile = file.name;
        status.textContent = "„" + file.name + "“ wird gelesen …";
        file.arrayBuffer().then(function(data) {
            if (read !== reads) return;
            var bytes = new Uint8Array(data);
            var at = _abiturwahl_jahrgang_begin();
            for (var start = 0; start < bytes.length; start += piece) {
                var part = bytes.subarray(start, start + piece);
                HEAPU8.set(part, at);
                if (!_abiturwahl_jahrgang_feed(part.length)) break;
            }
            _abiturwahl_jahrgang_finish();
        }, function() {
            if (read !== reads) return;
            _abiturwahl_jahrgang_begin();
            Module.jahrgangFileError("Die Datei lässt sich nicht lesen.");
        });
    }
    input.addEventListener("change", function() {
        if (input.files.length) read(input.files[0]);
    });
    // A file dropped anywhere on the page while the view shows; elsewhere the page is left alone.
    function carriesFiles(event) {
        return location.hash === "#jahrgang" && event.dataTransfer &&
            Array.prototype.indexOf.call(event.dataTransfer.types, "Files") >= 0;
    }
    document.addEventListener("dragover", function(event) {
        if (!carriesFiles(event)) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "copy";
        view.classList.add("dragging");
    });
    document.addEventListener("dragleave", function(event) {
        if (!event.relatedTarget) view.classList.remove("dragging");
    });
    document.addEventListener("drop", function(event) {
        if (!carriesFiles(event)) return;
        event.preventDefault();
        view.classList.remove("dragging");
        if (event.dataTransfer.files.length) read(event.dataTransfer.files[0]);
    });
    // The switch and the rows it hides always agree, also with a state the browser restored.
    var openOnly = document.getElementById("jahrgang-open-only");
    function showOpenOnly() {
        document.getElementById("jahrgang-table").classList.toggle("open-only", openOnly.checked);
    }
    openOnly.addEventListener("change", showOpenOnly);
    showOpenOnly();
    document.getElementById("jahrgang-save").addEventListener("click", function() {
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob(Module.jahrgangReport, { type: "text/csv;charset=utf-8" }));
        link.download = "jahrgang-bericht.csv";
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    });
    Module.jahrgangFileError = function(reason) {
        status.textContent = "";
        var error = document.getElementById("jahrgang-error");
        error.textContent = "„" + Module.jahrgangFile + "“ lässt sich nicht als Tabelle lesen: " + reason;
        error.hidden = false;
    };
    Module.jahrgangReport = [];
    Module.jahrgangQueue = [];
    Module.jahrgangNext = 0;
    Module.jahrgangFilling = 0;
});

EM_JS(void, abiturwahl_jahrgang_clear, (), {
    var table = document.getElementById("jahrgang-table");
    table.tHead.replaceChildren();
    Array.prototype.slice.call(table.tBodies).forEach(function(body) { body.remove(); });
    Module.jahrgangFilling = (Module.jahrgangFilling || 0) + 1;
    Module.jahrgangQueue = [];
    Module.jahrgangNext = 0;
    table.hidden = true;
    document.getElementById("jahrgang-error").hidden = true;
    document.getElementById("jahrgang-save").disabled = true;
    Module.jahrgangReport = [];
});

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

// The file is read (or found unreadable): the first rows go in now, the rest in the next frames.
EM_JS(void, abiturwahl_jahrgang_fill, (), {
    document.getElementById("jahrgang").dispatchEvent(new Event("jahrgang-summary"));
    Module.jahrgangFill(100, Module.jahrgangFilling);
});

EM_JS(void, abiturwahl_jahrgang_report_block, (const char* bytes, int length), {
    Module.jahrgangReport.push(HEAPU8.slice(bytes, bytes + length));
});

EM_JS(void, abiturwahl_jahrgang_finished, (const char* summary), {
    document.getElementById("jahrgang-status").textContent =
        "„" + Module.jahrgangFile + "“: " + UTF8ToString(summary);
    document.getElementById("jahrgang-save").disabled = false;
});

EM_JS(void, abiturwahl_jahrgang_file_error, (const char* reason), {
    Module.jahrgangFileError(UTF8ToString(reason));
});
// clang-format on

namespace abitur::web::jahrgang::dom {

void bind(std::size_t pieceSize) {
    abiturwahl_jahrgang_define_filling();
    abiturwahl_jahrgang_bind(int(pieceSize));
}

void clear() {
    abiturwahl_jahrgang_clear();
}

void tableHead(std::string_view names) {
    abiturwahl_jahrgang_head(names.data(), int(names.size()));
}

void tableRows(std::string_view fields, std::size_t width) {
    abiturwahl_jahrgang_rows(fields.data(), int(fields.size()), int(width));
}

void reportBlock(std::string_view bytes) {
    abiturwahl_jahrgang_report_block(bytes.data(), int(bytes.size()));
}

void finished(const std::string& summary) {
    abiturwahl_jahrgang_finished(summary.c_str());
    abiturwahl_jahrgang_fill();
}

void fileError(const std::string& reason) {
    abiturwahl_jahrgang_file_error(reason.c_str());
    abiturwahl_jahrgang_fill();
}

}  // namespace abitur::web::jahrgang::dom
