// Text written into the page's HTML: the one escaping that both the window's markup and the year
// group view's markup use.
#pragma once

#include <string>
#include <string_view>

namespace abitur::web {

// The text with &, <, > and " written as HTML's character references.
std::string escaped(std::string_view text);

}  // namespace abitur::web
