#include "jahrgang_page.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "cell_text.h"
#include "csv_report.h"
#include "jahrgang_dom.h"
#include "jahrgang_pupil.h"
#include "jahrgang_rows.h"
#include "jahrgang_subjects.h"
#include "messages.h"
#include "report_columns.h"
#include "row_description.h"
#include "year_group_reader.h"

namespace abitur::web::jahrgang {

namespace {

// The bytes of the file are handed over in pieces of this size: small enough that reading one
// piece takes a few milliseconds, so that the page paints between pieces.
constexpr std::size_t kPiece = 16 * 1024;
// Rows are added to the table in batches of about this many bytes.
constexpr std::size_t kRowBatch = 64 * 1024;

// The report's bytes go to the page, which keeps them for saving.
class ReportBlocks : public batch::ByteSink {
  public:
    void write(std::string_view bytes) override { dom::reportBlock(bytes); }
};

// What the reader finds goes into the report (for saving) and into the table's rows.
class PageSink : public batch::YearGroupSink {
  public:
    void header(const batch::Header& header) override {
        report_.header(header);
        skipped_ = batch::message::skippedLines(header);
        header_ = header;
        row_ = batch::RowDescription(header_);
        dom::tableHead(descriptionJson(row_));
    }

    void pupil(const batch::Pupil& pupil) override {
        report_.pupil(pupil);
        counts_.count(pupil);
        appendChoiceButtons(choices_, pupil);
        appendRowFields(rows_, row_, pupil);
        if (rows_.size() >= kRowBatch) {
            flushRows();
        }
    }

    // The end of the file: the rest of the rows and of the report.
    void finish(bool readable) {
        flushRows();
        if (readable) {
            report_.finish();
            showSubjectCounts(counts_);
        }
    }

    // The summary of the file read, with the lines passed over before its header.
    std::string summary() const {
        const std::string counts = batch::message::summary(report_.tally());
        return skipped_.empty() ? counts : counts + " " + skipped_;
    }

  private:
    void flushRows() {
        if (!rows_.empty()) {
            dom::tableRows(rows_);
            rows_.clear();
            pupilChoices(choices_);
            choices_.clear();
        }
    }

    batch::Header header_;
    batch::RowDescription row_;
    ReportBlocks blocks_;
    batch::CsvReport report_{blocks_};
    batch::SubjectCounts counts_;
    std::string rows_;
    std::string choices_;  // the buttons of each row's choice, for "im Fenster zeigen"
    std::string skipped_;
};

// The file being read: its sink and its reader, made anew for each file.
struct Reading {
    PageSink sink;
    batch::YearGroupReader reader{sink};
    bool readable = true;
};

std::unique_ptr<Reading>& reading() {
    static std::unique_ptr<Reading> current;
    return current;
}

std::array<char, kPiece>& piece() {
    static std::array<char, kPiece> bytes;
    return bytes;
}

}  // namespace

void start() {
    dom::bind(kPiece);
    bindPupils();
}

}  // namespace abitur::web::jahrgang

using namespace abitur::web::jahrgang;

// A new file: forgets the last one and returns where the page puts each piece of its bytes.
extern "C" EMSCRIPTEN_KEEPALIVE char* abiturwahl_jahrgang_begin() {
    reading() = std::make_unique<Reading>();
    dom::clear();
    return piece().data();
}

// The next `length` bytes of the file, put where begin said. Returns 0 once the file cannot be
// read, so that the page hands over no more.
extern "C" EMSCRIPTEN_KEEPALIVE int abiturwahl_jahrgang_feed(int length) {
    Reading& r = *reading();
    r.readable = r.readable && r.reader.feed(std::string_view(piece().data(), std::size_t(length)));
    return r.readable ? 1 : 0;
}

// The end of the file: the summary, or why the file cannot be read.
extern "C" EMSCRIPTEN_KEEPALIVE void abiturwahl_jahrgang_finish() {
    Reading& r = *reading();
    r.readable = r.readable && r.reader.finish();
    r.sink.finish(r.readable);
    if (r.readable) {
        dom::finished(r.sink.summary());
    } else {
        dom::fileError(r.reader.error());
    }
    reading().reset();
}
