// Text written into JSON for the page's scripts: the one escaping that the year group view's
// description of its rows and the layout table for the page's tests use.
#pragma once

#include <string>
#include <string_view>

namespace abitur::web {

// Appends the text as a JSON string: between quotes, with quotes, backslashes and control
// characters escaped.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace abitur::web
