#include "jahrgang_pupil.h"

#include <emscripten/emscripten.h>

#include "layout.h"
#include "planned_choice.h"

// The bindings to jahrgang_pupil.js: the window's click entry and its forgetting (web/page's
// main.cpp), and the rows' choices as bytes.
EM_JS(void, abiturwahl_jahrgang_pupil_bind, (),
      { jahrgangPupil(jahrgang, _abiturwahl_forget, _abiturwahl_click); });
EM_JS(void, abiturwahl_jahrgang_pupil_choices, (const char* bytes, int length),
      { jahrgang.pupilChoices(HEAPU8.subarray(bytes, bytes + length)); });

namespace abitur::web::jahrgang {

void bindPupils() {
    abiturwahl_jahrgang_pupil_bind();
}

void appendChoiceButtons(std::string& out, const batch::Pupil& pupil) {
    if (pupil.error.empty()) {
        for (const SelectionCommand* click : clicksOf(pupil.choice)) {
            out += ' ';
            out += std::to_string(layout::recordIndex(click->button));
        }
    }
    out += '\0';
}

void pupilChoices(std::string_view fields) {
    abiturwahl_jahrgang_pupil_choices(fields.data(), int(fields.size()));
}

}  // namespace abitur::web::jahrgang
