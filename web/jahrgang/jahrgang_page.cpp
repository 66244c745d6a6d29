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
        std::string names;
        for (const batch::ReportColumn& column : row_.columns()) {
            field(names, column.head);
        }
        dom::tableHead(names, columnKinds());
    }

    void pupil(const batch::Pupil& pupil) override {
        report_.pupil(pupil);
        counts_.count(pupil);
        appendChoiceButtons(choices_, pupil);
        const bool checked = pupil.error.empty();
        field(rows_, !checked ? "error" : batch::allRulesMet(pupil.result) ? "ok" : "open");
        for (std::string_view cell : pupil.cells) {
            field(rows_, cell);
        }
        batch::message::appendResult(rows_, pupil);
        rows_ += '\0';
        for (bool CheckResult::*verdict : kRuleVerdicts) {
            field(rows_, !checked ? "" : pupil.result.*verdict ? "ja" : "nein");
        }
        if (checked) {
            batch::appendHintList(rows_, pupil.result);
        }
        rows_ += '\0';
        field(rows_, pupil.error);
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
    // Per column of the file: 'c' for a choice, 'p' for a column that names the pupil, 'g' for
    // one that names the pupil's class or tutor group, 'n' for a running number, 'i' for any
    // other column (a remark, an e-mail address, ...; the view takes the first of them as the
    // pupil's name when no column names it).
    std::string columnKinds() const {
        std::string kinds;
        for (std::size_t c = 0; c < row_.fileColumns(); ++c) {
            const batch::ReportColumn& column = row_.columns()[c];
            kinds += column.role == batch::ColumnRole::choice     ? 'c'
                     : column.identity == batch::Identity::name   ? 'p'
                     : column.identity == batch::Identity::group  ? 'g'
                     : column.identity == batch::Identity::number ? 'n'
                                                                  : 'i';
        }
        return kinds;
    }

    static void field(std::string& out, std::string_view text) {
        out += text;
        out += '\0';
    }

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
