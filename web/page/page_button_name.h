// What a button is called on the page, for its markup when the page is built and for the hints
// the page's script sets.
#pragma once

#include <string>
#include <string_view>

namespace abitur::web {

// The button's name for screen readers from the core, followed by its caption, so that the words
// seen on the button are part of its name (speech input finds a button by them). Only the name
// when the core gives none or the button is blank: the caption is the name then.
inline std::string pageButtonName(std::string_view name, std::string_view caption) {
    if (name.empty() || caption.empty()) {
        return std::string(name);
    }
    return std::string(name) + ", " + std::string(caption);
}

}  // namespace abitur::web
