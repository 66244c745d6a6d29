#include "rule_evaluation.h"

#include "exam_names.h"

namespace abitur {

namespace {

// The totals of one evaluation. The rules read them from here rather than from the matrix, so
// that they need not wait for the totals to be stored into the matrix and read back.
struct Totals {
    std::array<int32_t, kSlotCount> row{};          // RT: the sum of each row's subject columns
    std::array<int32_t, kSubjectColumns> column{};  // CT: the sum of each column's rows P1-P5
};

// Reads the choice area (rows P1-BLL, the subject columns) row by row for the row totals and the
// emphasis of every choice cell, then rows P1-P5 again for the column totals. The loops are
// unrolled, so that each pass is a straight run of loads, additions and stores, also in builds
// whose optimisation level would keep the loops.
Totals countChoices(const ChoiceMatrix& m, CheckResult& r) {
    Totals t;
#pragma GCC unroll 6
    for (int32_t row = P1; row < kSlotCount; ++row) {
#pragma GCC unroll 9
        for (int32_t column = Deu; column < kSubjectColumns; ++column) {
            const int32_t cell = m.at(row, column);
            t.row[row] += cell;
            r.choiceEmphasis[row][column] = cell == 1;
        }
    }
#pragma GCC unroll 5
    for (int32_t row = P1; row <= P5; ++row) {
#pragma GCC unroll 9
        for (int32_t column = Deu; column < kSubjectColumns; ++column) {
            t.column[column] += m.at(row, column);
        }
    }
    return t;
}

void writeTotals(ChoiceMatrix& m, const Totals& t) {
    for (int32_t row = P1; row < kSlotCount; ++row) {
        m.at(row, kTotalsColumn) = t.row[row];
    }
    for (int32_t column = Deu; column < kSubjectColumns; ++column) {
        m.at(kTotalsRow, column) = t.column[column];
    }
}

// Examinations among P1-P5 that lie in the field. bllSocial is left out: only the BLL row
// can hold it, and that row is not counted in the column totals anyway.
int32_t fieldCoverage(const Totals& t, ExamField field) {
    const int32_t first = firstColumn(field);
    const int32_t last = field == ExamField::socialField ? int32_t(wpflSocial) : first + 2;
    int32_t sum = 0;
    for (int32_t column = first; column <= last; ++column) {
        sum += t.column[column];
    }
    return sum;
}

constexpr bool isCore(int32_t column) {
    return column == Deu || column == Spr || column == Mat;
}

// The BLL may replace the basic-level written examination in the hint's column when
// (a) that subject is in P3 or P4, (b) its field stays covered, by the BLL itself or by a
// second examination, and (c) for a core subject, two core examinations remain besides it.
// (c) asks for the other two core column totals to add up to 2 or more: "Spr" in a written
// slot and again in P5 are two foreign languages, both examined, so a foreign-language total
// of 2 alone keeps rule 7 met after the replacement and the hint is given, whether or not
// the third core subject is chosen as well.
bool hintHolds(const ChoiceMatrix& m, const Totals& t, int32_t column) {
    if (m.at(P3, column) + m.at(P4, column) != 1) {
        return false;
    }
    const ExamField field = fieldOf(column);
    if (m.at(BLL, bllColumn(field)) != 1 && fieldCoverage(t, field) <= 1) {
        return false;
    }
    if (!isCore(column)) {
        return true;
    }
    int32_t otherCore = 0;
    for (int32_t core : kCoreColumns) {
        if (core != column) {
            otherCore += t.column[core];
        }
    }
    return otherCore >= 2;
}

}  // namespace

// The totals are computed before anything reads them and written into the matrix for whoever
// reads it later; the rules themselves work on the computed totals, which are the same values.
CheckResult evaluateChoices(ChoiceMatrix& m) {
    CheckResult r;
    const Totals t = countChoices(m, r);
    writeTotals(m, t);

    r.higherWrittenCheck = t.row[P1] + t.row[P2] == 2;
    r.basicWrittenCheck = t.row[P3] + t.row[P4] == 2;
    r.oralCheck = t.row[P5] == 1;
    r.literaryFieldCheck = fieldCoverage(t, ExamField::literaryField) > 0;
    r.scienceFieldCheck = fieldCoverage(t, ExamField::scienceField) > 0;
    r.socialFieldCheck = fieldCoverage(t, ExamField::socialField) > 0;
    r.coreSubjectsCheck = t.column[Deu] + t.column[Spr] + t.column[Mat] >= 2;

    // A core subject is emphasised while it is examined at all. A foreign-language total of
    // 2 means two foreign languages, both examined, so Fremdsprache stays emphasised then.
    for (std::size_t i = 0; i < kCoreColumns.size(); ++i) {
        r.coreSubjectEmphasis[i] = t.column[kCoreColumns[i]] >= 1;
    }

    r.hintsRecomputed = t.row[BLL] == 1;
    if (r.hintsRecomputed) {
        for (std::size_t i = 0; i < kHintColumns.size(); ++i) {
            if (hintHolds(m, t, kHintColumns[i])) {
                r.hintTexts[i] = shortColumnName(SubjectColumn(kHintColumns[i]));
            }
        }
    }
    return r;
}

}  // namespace abitur
