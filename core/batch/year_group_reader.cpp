#include "year_group_reader.h"

#include <optional>

#include "file_head.h"
#include "pupil_line.h"

namespace abitur::batch {

// Before the header is known, the head holds the file's start; then the scanner takes the
// bytes, and the pupils' lines are read as they come.
struct YearGroupReader::Parts {
    YearGroupSink& sink;
    std::unique_ptr<FileHead> head = std::make_unique<FileHead>();
    std::optional<PupilLines> pupils;
    std::optional<CsvScanner> scanner;

    // Once the head has found the header, its lines are read again from the start with the
    // separator settled, and the head's memory goes.
    bool afterHead(FileHead::Outcome outcome) {
        if (outcome != FileHead::Outcome::found) {
            return outcome == FileHead::Outcome::undecided;
        }
        sink.header(head->header());
        pupils.emplace(sink, head->header(), head->decoder());
        scanner.emplace(head->header().separator, head->firstLine(), head->fileStart(), *pupils);
        const bool fed = scanner->feed(head->lines());
        head.reset();
        return fed;
    }
};

YearGroupReader::YearGroupReader(YearGroupSink& sink) : parts_(new Parts{sink}) {}

YearGroupReader::~YearGroupReader() = default;

bool YearGroupReader::feed(std::string_view bytes) {
    if (!error().empty()) {
        return false;
    }
    return parts_->scanner ? parts_->scanner->feed(bytes)
                           : parts_->afterHead(parts_->head->feed(bytes));
}

bool YearGroupReader::finish() {
    if (!error().empty() || (!parts_->scanner && !parts_->afterHead(parts_->head->finish())) ||
        !parts_->scanner->finish()) {
        return false;
    }
    parts_->sink.end();
    return true;
}

const std::string& YearGroupReader::error() const {
    return parts_->head ? parts_->head->error() : parts_->pupils->error();
}

}  // namespace abitur::batch
