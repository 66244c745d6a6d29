/*
 * Counts exams while a file is read and turns the counts into one list of rows that the aligned
 * text and the CSV both lay out. Counting a pupil just raises array cells; the rows, their sums
 * and the closing totals row are worked out afresh at each call of lines(). Both writers end with
 * the sentence on how many lines were counted and left out.
 */
#include "subject_counts.h"

#include <algorithm>

#include "csv_report.h"
#include "messages.h"

namespace abitur::batch {

namespace {

constexpr std::string_view kTotal = "Summe";

// The width of a text on a terminal: its characters, not its bytes (every name is UTF-8).
std::size_t shownWidth(std::string_view text) {
    // A UTF-8 character has one lead byte, and its further bytes look like 10xxxxxx; skipping
    // those counts each character once: "ü" is C3 BC, two bytes, and counts 1.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A text wider than the column is appended whole: the min() keeps the unsigned subtraction from
// wrapping below zero to a huge padding.
void pad(std::string& out, std::size_t width, std::string_view text, bool right) {
    const std::size_t room = width - std::min(width, shownWidth(text));
    out.append(right ? room : 0, ' ');
    out += text;
    out.append(right ? 0 : room, ' ');
}

// "P1 und P2 erhöhtes Niveau, schriftlich; …; P5 mündlich"
std::string groupsNamed() {
    std::string text;
    for (const SlotKind& kind : kSlotKinds) {
        text += text.empty() ? "" : "; ";
        text += slotsOf(kind);
        text += ' ';
        text += kind.heading;
    }
    return text;
}

}  // namespace

std::string_view countColumnName(std::size_t column) {
    return column <= kExamSlots ? slotName(column) : kTotal;
}

void SubjectCounts::count(const Pupil& pupil) {
    // A line with an error adds nothing but its own count, so counted_ and leftOut_ together give
    // the number of pupils passed in.
    if (!pupil.error.empty()) {
        ++leftOut_;
        return;
    }
    ++counted_;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        if (const Subject* subject = pupil.choice.subjects[s]) {
            // The row is the pointer's distance from the start of kSubjects, so a choice must
            // point into that very table; a pointer to a copy of a subject would index outside
            // exams_.
            ++exams_[std::size_t(subject - kSubjects.data())][s];
        }
    }
    if (pupil.choice.bll) {
        ++bll_[std::size_t(*pupil.choice.bll)];
    }
}

std::vector<CountLine> SubjectCounts::lines() const {
    std::vector<CountLine> lines;
    // The empty braces set all cells to zero, which the sums below build on.
    CountLine total{kTotal, {}};
    const auto add = [&lines, &total](CountLine line) {
        std::size_t sum = 0;
        // The last cell is the sum itself and stays out of the loop. Cells without a count must be
        // skipped, not added: kNoCount is SIZE_MAX, so 2 + kNoCount would wrap to 1.
        for (std::size_t c = 0; c + 1 < kCountColumns; ++c) {
            if (line.cells[c] != kNoCount) {
                sum += line.cells[c];
                total.cells[c] += line.cells[c];
            }
        }
        line.cells.back() = sum;
        total.cells.back() += sum;
        lines.push_back(line);
    };
    for (std::size_t i = 0; i < kSubjectCount; ++i) {
        const auto& exams = exams_[i];
        if (std::all_of(exams.begin(), exams.end(), [](std::size_t n) { return n == 0; })) {
            continue;
        }
        CountLine line{kSubjects[i].name, {}};
        for (std::size_t s = 0; s < kExamSlots; ++s) {
            // A slot that cannot hold the subject is shown empty, while a possible slot that
            // nobody chose shows 0.
            line.cells[s] = oralOnly(kSubjects[i]) && s != P5 ? kNoCount : exams[s];
        }
        line.cells[kBllCountColumn] = kNoCount;
        add(line);
    }
    for (const FieldNames& field : kFieldNames) {
        if (const std::size_t n = bll_[std::size_t(field.field)]; n > 0) {
            CountLine line{field.longNames[0], {}};
            line.cells.fill(kNoCount);
            line.cells[kBllCountColumn] = n;
            add(line);
        }
    }
    // Appended directly, since add() would add the totals to themselves. It has to stay last:
    // appendCountsText takes the grand total from the back of the list.
    lines.push_back(total);
    return lines;
}

void appendCountsText(std::string& out, const SubjectCounts& counts) {
    const std::vector<CountLine> lines = counts.lines();
    std::size_t nameWidth = shownWidth(kSubjectHeading);
    for (const CountLine& line : lines) {
        nameWidth = std::max(nameWidth, shownWidth(line.name));
    }
    // No cell exceeds the grand total, so its digits bound the width of every number; "Summe" sets
    // the minimum of 5. With a grand total of 1234 the width stays 5.
    const std::size_t width = std::max(kTotal.size(), number(lines.back().cells.back()).size());
    out += std::string(kCountsTitle) + " (" + groupsNamed() + "):\n";
    pad(out, nameWidth, kSubjectHeading, false);
    for (std::size_t c = 0; c < kCountColumns; ++c) {
        out += "  ";
        pad(out, width, countColumnName(c), true);
    }
    out += '\n';
    for (const CountLine& line : lines) {
        pad(out, nameWidth, line.name, false);
        for (std::size_t n : line.cells) {
            out += "  ";
            pad(out, width, n == kNoCount ? "" : number(n), true);
        }
        out += '\n';
    }
    out += message::countedLines(counts.counted(), counts.leftOut());
    out += '\n';
}

void appendCountsCsv(std::string& out, const SubjectCounts& counts, char separator) {
    const auto row = [&out, separator](auto cellOf) {
        // One cell more than the count columns: cell 0 is the name, so cell c shows count column c
        // - 1.
        for (std::size_t c = 0; c <= kCountColumns; ++c) {
            out += c == 0 ? "" : std::string(1, separator);
            appendCsvCell(out, cellOf(c), separator);
        }
        out += "\r\n";
    };
    row([](std::size_t c) -> std::string {
        if (c == 0) {
            return std::string(kCountsTitle);
        }
        // A group's heading stands over its first slot alone: a group that starts at slot 2 is
        // named in cell 3, and the group's other cells stay empty.
        const auto kind = std::find_if(kSlotKinds.begin(), kSlotKinds.end(),
                                       [c](const SlotKind& k) { return k.first + 1 == c; });
        return kind != kSlotKinds.end() ? std::string(kind->heading) : "";
    });
    row([](std::size_t c) {
        return std::string(c == 0 ? kSubjectHeading : countColumnName(c - 1));
    });
    for (const CountLine& line : counts.lines()) {
        row([&line](std::size_t c) {
            const std::size_t n = c == 0 ? 0 : line.cells[c - 1];
            return c == 0 ? std::string(line.name) : n == kNoCount ? "" : std::to_string(n);
        });
    }
    out += "\r\n";
    appendCsvCell(out, message::countedLines(counts.counted(), counts.leftOut()), separator);
    out += "\r\n";
}

void SubjectCountsReport::end() {
    // header() and pupil() add no text in this report, so the mark is the first thing in the
    // output, as it must be. The text stays in the buffer until finish() is called.
    text_ += "\xEF\xBB\xBF";  // the byte order mark of UTF-8
    appendCountsCsv(text_, counts_, separator_);
}

}  // namespace abitur::batch
