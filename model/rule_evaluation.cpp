#include "rule_evaluation.h"

namespace abitur {

namespace {

constexpr std::array<std::string_view, 5> kHintCaptions{"Deu", "Spr", "Mat", "Nat", "Ges"};

void writeTotals(ChoiceMatrix& m) {
    for (int32_t row = 0; row < kSlotCount; ++row) {
        int32_t sum = 0;
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            sum += m.at(row, column);
        }
        m.at(row, kTotalsColumn) = sum;
    }
    for (int32_t column = 0; column < kSubjectColumns; ++column) {
        int32_t sum = 0;
        for (int32_t row = P1; row <= P5; ++row) {
            sum += m.at(row, column);
        }
        m.at(kTotalsRow, column) = sum;
    }
}

// Examinations among P1-P5 that lie in the field. Column 8 is left out: only the BLL row
// can hold it, and that row is not counted in the column totals anyway.
int32_t fieldCoverage(const ChoiceMatrix& m, ExamField field) {
    const int32_t first = firstColumn(field);
    const int32_t last = field == ExamField::socialField ? first + 1 : first + 2;
    int32_t sum = 0;
    for (int32_t column = first; column <= last; ++column) {
        sum += m.at(kTotalsRow, column);
    }
    return sum;
}

int32_t ct(const ChoiceMatrix& m, int32_t column) {
    return m.at(kTotalsRow, column);
}

constexpr bool isCore(int32_t column) {
    return column == 0 || column == 1 || column == 3;
}

// The BLL may replace the basic-level written examination in the hint's column when
// (a) that subject is in P3 or P4, (b) its field stays covered, by the BLL itself or by a
// second examination, and (c) for a core subject, two core examinations remain besides it.
// (c) asks for the other two core column totals to add up to 2 or more: "Spr" in a written
// slot and again in P5 are two foreign languages, both examined, so a foreign-language total
// of 2 alone keeps rule 7 met after the replacement and the hint is given, whether or not
// the third core subject is chosen as well.
bool hintHolds(const ChoiceMatrix& m, int32_t column) {
    if (m.at(P3, column) + m.at(P4, column) != 1) {
        return false;
    }
    const auto field = static_cast<ExamField>(column / 3);
    if (m.at(BLL, bllColumn(field)) != 1 && fieldCoverage(m, field) <= 1) {
        return false;
    }
    if (!isCore(column)) {
        return true;
    }
    int32_t otherCore = 0;
    for (int32_t core : kCoreColumns) {
        if (core != column) {
            otherCore += ct(m, core);
        }
    }
    return otherCore >= 2;
}

}  // namespace

CheckResult evaluateChoices(ChoiceMatrix& m) {
    writeTotals(m);

    CheckResult r;
    r.higherWrittenCheck = m.at(P1, kTotalsColumn) + m.at(P2, kTotalsColumn) == 2;
    r.basicWrittenCheck = m.at(P3, kTotalsColumn) + m.at(P4, kTotalsColumn) == 2;
    r.oralCheck = m.at(P5, kTotalsColumn) == 1;
    r.literaryFieldCheck = fieldCoverage(m, ExamField::literaryField) > 0;
    r.scienceFieldCheck = fieldCoverage(m, ExamField::scienceField) > 0;
    r.socialFieldCheck = fieldCoverage(m, ExamField::socialField) > 0;
    r.coreSubjectsCheck = ct(m, 0) + ct(m, 1) + ct(m, 3) >= 2;

    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            r.choiceEmphasis[slot][column] = m.at(slot, column) == 1;
        }
    }

    // A core subject is emphasised while it is examined at all. A foreign-language total of
    // 2 means two foreign languages, both examined, so Fremdsprache stays emphasised then.
    for (std::size_t i = 0; i < kCoreColumns.size(); ++i) {
        r.coreSubjectEmphasis[i] = ct(m, kCoreColumns[i]) >= 1;
    }

    r.hintsRecomputed = m.at(BLL, kTotalsColumn) == 1;
    if (r.hintsRecomputed) {
        for (std::size_t i = 0; i < kHintColumns.size(); ++i) {
            if (hintHolds(m, kHintColumns[i])) {
                r.hintTexts[i] = kHintCaptions[i];
            }
        }
    }
    return r;
}

}  // namespace abitur
