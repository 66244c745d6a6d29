// The year group view's list "Bekannte Namen", made from the core's table of names when the page
// is built (by the page's markup tool, under node), as the command's --namen lists them.
#pragma once

#include <string>

namespace abitur::web {

// A closed <details> whose summary is "Bekannte Namen": each list of knownNameLists() as a
// paragraph with its heading and a list of its entries, then how names are compared.
std::string knownNamesMarkup();

}  // namespace abitur::web
