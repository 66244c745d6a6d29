#include "file_head.h"

#include <algorithm>

namespace abitur::batch {

namespace {

constexpr std::string_view kSeparators = ";\t,";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether "sep=" may name the byte: a tab or a sign of ASCII that is no letter, digit or quote.
bool mayBeSeparator(char c) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (lower(c) >= 'a' && lower(c) <= 'z');
    return c == '\t' || (c > ' ' && c < 0x7F && c != '"' && !alphanumeric);
}

}  // namespace

FileHead::FileHead() = default;
FileHead::~FileHead() = default;

FileHead::Outcome FileHead::feed(std::string_view bytes) {
    held_ += bytes;
    if (prefixKnown_) {
        for (const auto& search : searches_) {
            search->feed(bytes);
        }
    } else if (!readPrefix(false)) {
        return Outcome::undecided;
    }
    return decide();
}

FileHead::Outcome FileHead::finish() {
    if (!prefixKnown_) {
        readPrefix(true);
    }
    for (const auto& search : searches_) {
        search->finish();
    }
    return decide();
}

// The byte order mark and the "sep=X" line (then a line break or the end of the file) at the
// file's start, once no more bytes could change them and the file's first four bytes are there;
// then a search for each separator, fed what came after them. False while they are not known.
bool FileHead::readPrefix(bool atEnd) {
    std::string_view bytes = held_;
    if (!atEnd && bytes.size() < 4) {
        return false;
    }
    if (bytes.starts_with(kByteOrderMark)) {
        byteOrderMark_ = true;
        prefixLength_ = kByteOrderMark.size();
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const std::string_view sep = "sep=";
    const auto mismatch = std::mismatch(sep.begin(), sep.end(), bytes.begin(), bytes.end(),
                                        [](char a, char b) { return a == lower(b); });
    const std::string_view after = bytes.substr(std::min(bytes.size(), sep.size() + 1));
    if (mismatch.first == sep.end() || mismatch.second == bytes.end()) {  // "sep=" begun
        if (!atEnd && (bytes.size() <= sep.size() + 1 || after == "\r")) {
            return false;
        }
        if (bytes.size() > sep.size() && mayBeSeparator(bytes[sep.size()]) &&
            (after.empty() || after[0] == '\r' || after[0] == '\n')) {
            separator_ = bytes[sep.size()];
            prefixLength_ += sep.size() + 1 +
                             std::min<std::size_t>(after.size(), after.starts_with("\r\n") ? 2 : 1);
        }
    }
    prefixKnown_ = true;
    const std::string_view separators =
        separator_ != 0 ? std::string_view(&separator_, 1) : kSeparators;
    for (char separator : separators) {
        searches_.push_back(
            std::make_unique<HeaderSearch>(separator, firstLine(), fileStart(), byteOrderMark_));
        searches_.back()->feed(lines());
    }
    return true;
}

// The search that found the header on the earliest line (of two on one line, the one tried
// first), once no other can still find one before it. Without a header: the reason of the line
// that named most of the slots, under any separator, else the first separator's.
FileHead::Outcome FileHead::decide() {
    const HeaderSearch* best = nullptr;
    for (const auto& search : searches_) {
        if (search->header() && (!best || search->header()->line < best->header()->line)) {
            best = search.get();
        }
    }
    for (const auto& search : searches_) {
        if (best ? search.get() != best && search->mayFindBy(best->header()->line)
                 : !search->over()) {
            return Outcome::undecided;
        }
    }
    if (best) {
        chosen_ = best;
        error_ = best->error();
        return error_.empty() ? Outcome::found : Outcome::failed;
    }
    const HeaderSearch* reason = searches_.front().get();
    for (const auto& search : searches_) {
        reason = search->slotsNamed() > reason->slotsNamed() ? search.get() : reason;
    }
    const bool failed = reason->slotsNamed() == 0 && !reason->error().empty();
    error_ = failed ? reason->error() : reason->noHeaderReason();
    return Outcome::failed;
}

}  // namespace abitur::batch
