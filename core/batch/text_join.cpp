#include "text_join.h"

namespace abitur::batch {

std::string concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) {
        size += part.size();
    }
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

std::string number(std::size_t n) {
    return std::to_string(n);
}

std::string quoted(std::string_view text) {
    return concat({"„", text, "“"});
}

}  // namespace abitur::batch
