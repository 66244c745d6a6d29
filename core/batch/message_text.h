// The means to write the reader's messages (messages.h): each message is one call and one
// allocation, which keeps the page's WebAssembly small.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "exam_names.h"  // quoted

namespace abitur::batch {

std::string concat(std::initializer_list<std::string_view> parts);
std::string number(std::size_t n);                   // in German form: 99.999
void appendNumber(std::string& out, std::size_t n);  // the same, without an allocation

// The start of a text for a message: at most about 60 bytes, cut between characters, its
// control characters shown as U+FFFD.
std::string excerpt(std::string_view text);

// "1 Zeile mit Fehlern", "2 Zeilen mit Fehlern": the number and the words for one or many.
std::string counted(std::size_t n, std::string_view one, std::string_view many);

// "1, 2 und 3"; `lastJoin` is " und " or " und in ".
template <typename Item>
std::string listed(const std::vector<Item>& items, std::string_view lastJoin, auto name) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        list += i == 0 ? "" : i + 1 == items.size() ? lastJoin : ", ";
        list += name(items[i]);
    }
    return list;
}

}  // namespace abitur::batch
