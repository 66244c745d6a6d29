/*
 * Builds one HTML string from the core's name lists and rules, escaping each heading, entry and
 * sentence on the way in.
 */
#include "jahrgang_names_markup.h"

#include "html_escape.h"
#include "name_lookup.h"

namespace abitur::web {

std::string knownNamesMarkup() {
    std::string markup = "<details id=\"jahrgang-names\"><summary>Bekannte Namen</summary>\n";
    // A list without entries still gets its heading and an empty list.
    for (const NameList& list : knownNameLists()) {
        markup += "<p>" + escaped(list.heading) + "</p>\n<ul>\n";
        for (const std::string& entry : list.entries) {
            markup += "<li>" + escaped(entry) + "</li>\n";
        }
        markup += "</ul>\n";
    }
    markup += "<p>Regeln für die Namen:</p>\n<ul>\n";
    for (const std::string& sentence : knownNameRules()) {
        markup += "<li>" + escaped(sentence) + "</li>\n";
    }
    markup += "</ul>\n";
    // Closed only after the rules, so they fold away together with the names.
    return markup + "</details>";
}

}  // namespace abitur::web
