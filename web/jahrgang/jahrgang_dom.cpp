// The bindings to the view's script (jahrgang_view.js and the parts it binds): C strings become
// JavaScript strings, the rows' description as JSON, the file's fields and the report's blocks go
// over as bytes.
#include "jahrgang_dom.h"

#include <emscripten/emscripten.h>

// The reader, for the script: the memory the pieces of the file go into, where they go, each
// piece, the end of the file (see jahrgangFile).
EM_JS(void, abiturwahl_jahrgang_bind, (int piece), {
    jahrgang.bind(
        piece, function() { return HEAPU8; }, _abiturwahl_jahrgang_begin, _abiturwahl_jahrgang_feed,
        _abiturwahl_jahrgang_finish);
});
EM_JS(void, abiturwahl_jahrgang_clear, (), { jahrgang.clear(); });
EM_JS(void, abiturwahl_jahrgang_head, (const char* description),
      { jahrgang.head(JSON.parse(UTF8ToString(description))); });
EM_JS(void, abiturwahl_jahrgang_rows, (const char* bytes, int length),
      { jahrgang.rows(HEAPU8.subarray(bytes, bytes + length)); });
EM_JS(void, abiturwahl_jahrgang_report_block, (const char* bytes, int length),
      { jahrgang.reportBlock(HEAPU8.slice(bytes, bytes + length)); });
EM_JS(void, abiturwahl_jahrgang_finished, (const char* summary),
      { jahrgang.finished(UTF8ToString(summary)); });
EM_JS(void, abiturwahl_jahrgang_unreadable, (const char* reason),
      { jahrgang.unreadable(UTF8ToString(reason)); });

namespace abitur::web::jahrgang::dom {

void bind(std::size_t pieceSize) {
    abiturwahl_jahrgang_bind(int(pieceSize));
}

void clear() {
    abiturwahl_jahrgang_clear();
}

void tableHead(const std::string& description) {
    abiturwahl_jahrgang_head(description.c_str());
}

void tableRows(std::string_view fields) {
    abiturwahl_jahrgang_rows(fields.data(), int(fields.size()));
}

void reportBlock(std::string_view bytes) {
    abiturwahl_jahrgang_report_block(bytes.data(), int(bytes.size()));
}

void finished(const std::string& summary) {
    abiturwahl_jahrgang_finished(summary.c_str());
}

void fileError(const std::string& reason) {
    abiturwahl_jahrgang_unreadable(reason.c_str());
}

}  // namespace abitur::web::jahrgang::dom
