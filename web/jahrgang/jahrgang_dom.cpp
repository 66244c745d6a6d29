// The view's controls: reading a chosen or dropped file, the switch, saving the report, the
// summary and the file's error. The table is filled by jahrgang_table.cpp.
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
    prepareTable();
    abiturwahl_jahrgang_bind(int(pieceSize));
}

void clear() {
    abiturwahl_jahrgang_clear();
}

void reportBlock(std::string_view bytes) {
    abiturwahl_jahrgang_report_block(bytes.data(), int(bytes.size()));
}

void finished(const std::string& summary) {
    abiturwahl_jahrgang_finished(summary.c_str());
    showRows();
}

void fileError(const std::string& reason) {
    abiturwahl_jahrgang_file_error(reason.c_str());
    showRows();
}

}  // namespace abitur::web::jahrgang::dom
