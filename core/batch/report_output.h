// Where a report goes: a sink of bytes, written to in blocks, so that a report of any length
// needs no more memory than one block.
#pragma once

#include <string>
#include <string_view>

namespace abitur::batch {

class ByteSink {
  public:
    virtual void write(std::string_view bytes) = 0;

  protected:
    ~ByteSink() = default;
};

// Collects a report's text and hands it to the sink in blocks of about 64 KiB.
class ReportBuffer {
  public:
    explicit ReportBuffer(ByteSink& sink) : sink_(sink) { text_.reserve(kBlock + kBlock / 2); }

    std::string& text() { return text_; }

    // Hands the text on once a block is full.
    void flushIfFull() {
        if (text_.size() >= kBlock) {
            flush();
        }
    }

    void flush() {
        sink_.write(text_);
        text_.clear();
    }

  private:
    static constexpr std::size_t kBlock = 64 * 1024;
    ByteSink& sink_;
    std::string text_;
};

}  // namespace abitur::batch
