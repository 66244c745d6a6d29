/*
 * Reads one line of text as a table's header without knowing its separator beforehand. readHeader
 * splits the line once for each of kSeparators through tryHeader, which maps cells to choice
 * columns with choiceColumnName, and keeps the attempt that names the most of P1 to P5. That
 * attempt either becomes the header or supplies the German message saying what it lacks.
 */
#include "header_line.h"

#include "cell_splitter.h"
#include "text_join.h"

namespace abitur::batch {

namespace {

// One past the last slot index, so a name below it can index slotColumns directly.
constexpr std::size_t kBllName = kExamSlots;  // what choiceColumnName gives for "BLL"
constexpr std::size_t kNoName = kBllName + 1;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The choice column a header cell names: 0-4 for P1 to P5, kBllName, or kNoName.
std::size_t choiceColumnName(std::string_view cell) {
    cell = trimmed(cell);
    if (cell.size() == 2 && lower(cell[0]) == 'p' && cell[1] >= '1' && cell[1] <= '5') {
        return std::size_t(cell[1] - '1');
    }
    if (cell.size() == 3 && lower(cell[0]) == 'b' && lower(cell[1]) == 'l' &&
        lower(cell[2]) == 'l') {
        return kBllName;
    }
    return kNoName;
}

struct Candidate {
    Header header;
    std::size_t slotsFound = 0;
    std::string namedTwice;  // the first choice column named twice
};

// Each slot keeps the first column naming it, and slotsFound counts distinct slots without BLL:
// "P1;P1;P2" under ";" gives columns 0 and 2 for P1 and P2, slotsFound 2 and namedTwice "P1".
Candidate tryHeader(std::string_view text, char separator, bool quotes) {
    Cells cells;
    splitCells(text, separator, quotes, cells);
    Candidate c;
    c.header.separator = separator;
    c.header.slotColumns.fill(kNoColumn);
    for (std::size_t i = 0; i < cells.cells.size(); ++i) {
        c.header.names.emplace_back(cells.cells[i]);
        const std::size_t name = choiceColumnName(cells.cells[i]);
        if (name == kNoName) {
            continue;
        }
        std::size_t& column = name == kBllName ? c.header.bllColumn : c.header.slotColumns[name];
        if (column != kNoColumn) {
            c.namedTwice = name == kBllName ? "BLL" : std::string(slotName(name));
            continue;
        }
        column = i;
        c.slotsFound += name == kBllName ? 0 : 1;
    }
    return c;
}

// The start of the line for a message: at most about 60 bytes, cut between characters.
std::string excerpt(std::string_view text) {
    if (text.size() <= 60) {
        return std::string(text);
    }
    // Here the text is longer than 60 bytes, so text[60] exists. The cut steps back while it
    // stands on a UTF-8 continuation byte: a two-byte character at bytes 59 and 60 is dropped
    // whole, with cut at 59.
    std::size_t cut = 60;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return concat({text.substr(0, cut), "…"});
}

std::string missingColumns(const Header& header, std::size_t line) {
    std::string missing;
    std::size_t count = 0;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        if (header.slotColumns[s] == kNoColumn) {
            missing += (missing.empty() ? "" : ", ") + std::string(slotName(s));
            ++count;
        }
    }
    // Only the last comma becomes "und": "P2, P4, P5" turns into "P2, P4 und P5", while a single
    // name holds no comma and stays as it is.
    const auto last = missing.rfind(", ");
    if (last != std::string::npos) {
        missing.replace(last, 2, " und ");
    }
    return concat({"Der Kopfzeile (Zeile ", number(line), ") ",
                   count == 1 ? "fehlt die Spalte " : "fehlen die Spalten ", missing, "."});
}

}  // namespace

std::optional<Header> readHeader(std::string_view text, std::size_t line, bool quotes,
                                 std::string& error) {
    Candidate best;
    for (char separator : kSeparators) {
        Candidate c = tryHeader(text, separator, quotes);
        // Strictly more, so on a tie the separator tried earlier stays. An attempt naming no slot
        // never replaces the empty best.
        if (c.slotsFound > best.slotsFound) {
            best = std::move(c);
        }
    }
    if (best.slotsFound == 0) {
        error =
            concat({"Die erste nicht leere Zeile (Zeile ", number(line),
                    ") ist keine Kopfzeile mit den Spalten P1 bis P5: ", quoted(excerpt(text))});
    } else if (best.slotsFound < kExamSlots) {
        error = missingColumns(best.header, line);
    } else if (!best.namedTwice.empty()) {
        error = concat({"Die Spalte ", best.namedTwice, " steht zweimal in der Kopfzeile (Zeile ",
                        number(line), ")."});
    } else {
        return std::move(best.header);
    }
    return std::nullopt;
}

bool isEmptyLine(std::string_view text) {
    return text.find_first_not_of(" \t\";,") == std::string_view::npos;
}

}  // namespace abitur::batch
