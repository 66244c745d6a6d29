// Where a report goes: a sink of bytes, written to in blocks of about 64 KiB, so that a report of
// any length needs no more memory than one block.
#pragma once

#include <string>
#include <string_view>

#include "report_columns.h"
#include "year_group.h"

namespace abitur::batch {

class ByteSink {
  public:
    virtual void write(std::string_view bytes) = 0;

  protected:
    ~ByteSink() = default;
};

// What both reports share: their text, handed on in blocks, and the counts of their summary.
class Report : public YearGroupSink {
  public:
    // Hands on the rest of the text: at the end of the file, or once it turned out unreadable.
    void finish() {
        sink_.write(text_);
        text_.clear();
    }

    const Tally& tally() const { return tally_; }

  protected:
    explicit Report(ByteSink& sink) : sink_(sink) { text_.reserve(kBlock + kBlock / 2); }
    ~Report() = default;

    // After a pupil's text: hands the text on once a block is full.
    void flushIfFull() {
        if (text_.size() >= kBlock) {
            finish();
        }
    }

    std::string text_;
    Tally tally_;

  private:
    static constexpr std::size_t kBlock = 64 * 1024;
    ByteSink& sink_;
};

}  // namespace abitur::batch
