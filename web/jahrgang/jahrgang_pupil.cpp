#include "jahrgang_pupil.h"

#include <emscripten/emscripten.h>

#include "layout.h"

// The bindings to jahrgang_pupil.js: the window's click entry and its forgetting (web/page's
// main.cpp), and the rows' choices as bytes.
EM_JS(void, abiturwahl_jahrgang_pupil_bind, (),
      { jahrgangPupil(jahrgang, _abiturwahl_forget, _abiturwahl_click); });
EM_JS(void, abiturwahl_jahrgang_pupil_choices, (const char* bytes, int length),
      { jahrgang.pupilChoices(HEAPU8.subarray(bytes, bytes + length)); });

namespace abitur::web::jahrgang {

namespace {

// The place of the window's button in the row and column: "B" and their digits.
void appendButton(std::string& out, int32_t row, int32_t column) {
    const char name[] = {'B', char('0' + row), char('0' + column), '\0'};
    out += ' ';
    out += std::to_string(layout::recordIndex(name));
}

}  // namespace

void bindPupils() {
    abiturwahl_jahrgang_pupil_bind();
}

void appendChoiceButtons(std::string& out, const batch::Pupil& pupil) {
    if (pupil.error.empty()) {
        for (std::size_t s = 0; s < batch::kExamSlots; ++s) {
            if (const Subject* subject = pupil.choice.subjects[s]) {
                appendButton(out, int32_t(s), subject->column);
            }
        }
        if (pupil.choice.bll) {
            appendButton(out, BLL, bllColumn(*pupil.choice.bll));
        }
    }
    out += '\0';
}

void pupilChoices(std::string_view fields) {
    abiturwahl_jahrgang_pupil_choices(fields.data(), int(fields.size()));
}

}  // namespace abitur::web::jahrgang
