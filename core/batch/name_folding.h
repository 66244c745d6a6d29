// The form in which names are compared: lower case, ä, ö, ü and ß written out as ae, oe, ue and
// ss, blanks around the name dropped and runs of blanks inside it made one.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace abitur::batch {

// Longer texts name nothing; the longest accepted name folds to 59 bytes.
inline constexpr std::size_t kLongestName = 96;

// A folded name, kept without allocating: most cells are looked up once per line.
class Folded {
  public:
    void add(char c) {
        if (size_ < data_.size()) {
            data_[size_] = c;
        }
        ++size_;
    }
    void add(std::string_view text) {
        for (char c : text) {
            add(c);
        }
    }
    void markTooLong() { size_ = data_.size() + 1; }
    bool empty() const { return size_ == 0; }
    // Empty when the text was too long to be any name.
    std::string_view view() const {
        return size_ <= data_.size() ? std::string_view(data_.data(), size_) : std::string_view();
    }

  private:
    std::array<char, 2 * kLongestName> data_;
    std::size_t size_ = 0;
};

// Appends the folded form of the text. Precondition: out is empty.
void foldInto(std::string_view text, Folded& out);

// The folded form, empty when the text is longer than kLongestName.
std::string fold(std::string_view text);

}  // namespace abitur::batch
