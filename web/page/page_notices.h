// The lines the browser edition shows besides the window's own texts. UTF-8.
#pragma once

#include <string_view>

namespace abitur::web {

// After the closing picture: the choice is forgotten, and a page may not close its own tab.
inline constexpr std::string_view kForgottenNotice =
    "Die Wahl ist vergessen. Du kannst diesen Tab jetzt schließen.";

// Where scripts are off: the window shows, but no click is answered.
inline constexpr std::string_view kNeedsScriptNotice =
    "Die Prüfung der Wahl braucht JavaScript: Bitte JavaScript einschalten.";

}  // namespace abitur::web
