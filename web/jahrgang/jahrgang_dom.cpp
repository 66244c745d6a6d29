// The view's controls: reading a chosen or dropped file, the switch, saving the report, the
// summary and the file's error, where the focus goes after the links. The table is filled by
// jahrgang_table.cpp.
#include "jahrgang_dom.h"

#include <emscripten/emscripten.h>

// clang-format off
// Reading: the file's bytes are handed to the reader piece by piece, for up to 25 ms in a task,
// then again after the next painted frame, saying how far it is. A file chosen while another is
// still being read stops the other's rest, so that the two never mix.
EM_JS(void, abiturwahl_jahrgang_bind_reading, (int piece), {
    var view = document.getElementById("jahrgang");
    var input = document.getElementById("jahrgang-file");
    var status = document.getElementById("jahrgang-status");
    var reads = 0;
    function feed(read, bytes, start, at) {
        if (read !== reads) return;
        var until = performance.now() + 25;
        while (start < bytes.length && performance.now() < until) {
            var part = bytes.subarray(start, start + piece);
            HEAPU8.set(part, at);
            start = _abiturwahl_jahrgang_feed(part.length) ? start + part.length : bytes.length;
        }
        if (start < bytes.length) {
            Module.jahrgangProgress("Gelesen: " + Math.floor(100 * start / bytes.length) + " %");
            Module.jahrgangAfterFrame(function() { feed(read, bytes, start, at); });
        } else {
            _abiturwahl_jahrgang_finish();
        }
    }
    function read(file) {
        var read = ++reads;
        Module.jahrgangFile = file.name;
        status.textContent = "„" + file.name + "“ wird gelesen …";
        file.arrayBuffer().then(function(data) {
            if (read !== reads) return;
            feed(read, new Uint8Array(data), 0, _abiturwahl_jahrgang_begin());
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
});

// The switch and the rows it hides always agree, also with a state the browser restored; the
// line below it says how many rows show of how many. Each slice of rows is given the height
// its shown rows will take, which the browser assumes while it has not laid the slice out.
EM_JS(void, abiturwahl_jahrgang_bind_switch, (), {
    var table = document.getElementById("jahrgang-table");
    var openOnly = document.getElementById("jahrgang-open-only");
    Module.jahrgangNumber = function(n) { return n.toLocaleString("de-DE"); };
    Module.jahrgangSize = function(body) {
        var rows = openOnly.checked ? body.jahrgangOpen : body.jahrgangRows;
        body.style.containIntrinsicSize = "1px " + rows * 28 + "px";
    };
    Module.jahrgangCount = function() {
        var count = document.getElementById("jahrgang-count");
        var all = 0, open = 0;
        Array.prototype.forEach.call(table.tBodies, function(body) {
            all += body.jahrgangRows;
            open += body.jahrgangOpen;
        });
        var shown = openOnly.checked ? open : all;
        var text = Module.jahrgangNumber(shown) + " von " + Module.jahrgangNumber(all) + " Zeilen gezeigt.";
        if (!shown && all) text += " Keine Zeile hat eine offene Regel oder einen Fehler.";
        count.textContent = table.hidden ? "" : text;
    };
    function showOpenOnly() {
        table.classList.toggle("open-only", openOnly.checked);
        Array.prototype.forEach.call(table.tBodies, Module.jahrgangSize);
        if (!Module.jahrgangQueue || !Module.jahrgangQueue.length) Module.jahrgangCount();
    }
    openOnly.addEventListener("change", showOpenOnly);
    showOpenOnly();
});

// The report is saved under the checked file's name, without its extension and with the
// characters no file name may hold replaced: "kurs 12.csv" gives "kurs 12-bericht.csv".
EM_JS(void, abiturwahl_jahrgang_bind_saving, (), {
    function reportName(file) {
        var base = String(file || "").replace(/[.][^.]*$/, "");
        var safe = "";
        for (var i = 0; i < base.length; ++i) {
            var code = base.charCodeAt(i);
            var unsafe = code < 32 || code === 127 || code === 34 || code === 92 || "/:*?<>|".indexOf(base.charAt(i)) >= 0;
            safe += unsafe ? "_" : base.charAt(i);
        }
        return (safe.trim().replace(/^[.]+/, "") || "jahrgang") + "-bericht.csv";
    }
    document.getElementById("jahrgang-save").addEventListener("click", function() {
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob(Module.jahrgangReport, { type: "text/csv;charset=utf-8" }));
        link.download = reportName(Module.jahrgangFile);
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    });
});

// After "Jahrgang prüfen" the focus is on the view's heading, after "Zurück zur Wahl" on the
// window's title (a heading, focusable only for that moment), not on the page's body. The view
// carries the class "shown" while the address ends in #jahrgang, for the printout (jahrgang.css).
EM_JS(void, abiturwahl_jahrgang_bind_links, (), {
    function focusHeading(heading) {
        if (!heading) return;
        if (!heading.hasAttribute("tabindex")) {
            heading.setAttribute("tabindex", "-1");
            heading.addEventListener("blur", function() { heading.removeAttribute("tabindex"); }, { once: true });
        }
        heading.focus({ preventScroll: true });
    }
    var view = document.getElementById("jahrgang");
    var opened = location.hash === "#jahrgang";
    view.classList.toggle("shown", opened);
    addEventListener("hashchange", function() {
        var opens = location.hash === "#jahrgang";
        view.classList.toggle("shown", opens);
        if (opens !== opened) {
            focusHeading(opens ? document.getElementById("jahrgang-title")
                               : document.querySelector("#Form1 [role=heading]"));
        }
        opened = opens;
    });
});

EM_JS(void, abiturwahl_jahrgang_bind, (), {
    var status = document.getElementById("jahrgang-status");
    var progress = document.getElementById("jahrgang-progress");
    Module.jahrgangProgress = function(text) {
        progress.textContent = text;
        progress.hidden = !text;
    };
    Module.jahrgangFilled = function() {
        Module.jahrgangProgress("");
        var box = document.getElementById("jahrgang-scroll");
        box.removeAttribute("aria-busy");
        if (!document.getElementById("jahrgang-table").hidden) box.tabIndex = 0;
        Module.jahrgangCount();
        document.getElementById("jahrgang").dispatchEvent(new Event("jahrgang-read"));
    };
    // A printout holds every row, also while the table is still being filled.
    addEventListener("beforeprint", function() {
        if (Module.jahrgangQueue.length) Module.jahrgangFill(Module.jahrgangFilling, true);
    });
    Module.jahrgangFileError = function(reason) {
        status.textContent = "";
        Module.jahrgangProgress("");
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
    Module.jahrgangColumns = null;
    Module.jahrgangWidths = null;
    Module.jahrgangLayout();
    table.hidden = true;
    var box = document.getElementById("jahrgang-scroll");
    box.removeAttribute("tabindex");
    box.removeAttribute("aria-busy");
    document.getElementById("jahrgang-count").textContent = "";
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
    abiturwahl_jahrgang_bind();
    abiturwahl_jahrgang_bind_reading(int(pieceSize));
    abiturwahl_jahrgang_bind_switch();
    abiturwahl_jahrgang_bind_saving();
    abiturwahl_jahrgang_bind_links();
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
