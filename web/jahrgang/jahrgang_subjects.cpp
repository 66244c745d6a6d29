#include "jahrgang_subjects.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "message_text.h"
#include "messages.h"

// The binding to jahrgang_subjects.js: the table's fields go over as bytes, its title and note as
// text.
EM_JS(void, abiturwahl_jahrgang_subjects,
      (const char* fields, int length, int columns, const char* title, const char* note), {
          jahrgang.subjects(HEAPU8.subarray(fields, fields + length), columns, UTF8ToString(title),
                            UTF8ToString(note));
      });

namespace abitur::web::jahrgang {

namespace {

void field(std::string& out, std::string_view text) {
    out += text;
    out += '\0';
}

}  // namespace

// The fields, each followed by a NUL: the groups over the columns (a group's name over each of
// its slots, nothing over the name, the BLL and the totals), the columns' names, then each line:
// its name and its cells (numbers in German form, empty where there is no count).
void showSubjectCounts(const batch::SubjectCounts& counts) {
    std::string fields;
    field(fields, "");
    for (std::size_t c = 0; c < batch::kCountColumns; ++c) {
        std::string_view group;
        for (const SlotKind& kind : kSlotKinds) {
            group = c >= kind.first && c < kind.first + kind.count ? kind.heading : group;
        }
        field(fields, group);
    }
    field(fields, batch::kSubjectHeading);
    for (std::size_t c = 0; c < batch::kCountColumns; ++c) {
        field(fields, batch::countColumnName(c));
    }
    for (const batch::CountLine& line : counts.lines()) {
        field(fields, line.name);
        for (std::size_t n : line.cells) {
            field(fields, n == batch::kNoCount ? std::string() : batch::number(n));
        }
    }
    const std::string note = batch::message::countedLines(counts.counted(), counts.leftOut());
    const std::string title(batch::kCountsTitle);
    abiturwahl_jahrgang_subjects(fields.data(), int(fields.size()), int(batch::kCountColumns) + 1,
                                 title.c_str(), note.c_str());
}

}  // namespace abitur::web::jahrgang
