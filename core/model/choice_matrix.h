// The choice matrix: the whole state of a pupil's choice of examination subjects.
//
// 7 rows by 10 columns of 32-bit signed integers. Rows 0-5 are the slots (ChoiceSlot),
// columns 0-8 the subjects, three to each ExamField. Column 9 of rows 0-5 holds the row
// totals and row 6 of columns 0-8 the column totals; both are written only by
// evaluateChoices (rule_evaluation.h). Cell (6, 9) is never used.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace abitur {

inline constexpr int32_t kMatrixRows = 7;
inline constexpr int32_t kMatrixColumns = 10;
inline constexpr int32_t kSlotCount = 6;       // rows 0-5
inline constexpr int32_t kSubjectColumns = 9;  // columns 0-8
inline constexpr int32_t kTotalsRow = 6;
inline constexpr int32_t kTotalsColumn = 9;

// A row of the matrix: the five examination slots and the special learning achievement.
enum ChoiceSlot : int32_t { P1 = 0, P2 = 1, P3 = 2, P4 = 3, P5 = 4, BLL = 5 };

// The subject columns, named by the window's captions of their buttons ("wpfl": the further oral
// subject of the field that only P5 offers). The last column of each field is also where row BLL
// records the assignment to that field; column 8 is only that.
enum SubjectColumn : int32_t {
    Deu = 0,
    Spr = 1,
    wpflLiterary = 2,
    Mat = 3,
    Nat = 4,
    wpflScience = 5,
    Ges = 6,
    wpflSocial = 7,
    bllSocial = 8
};

// The three subject fields, each owning three adjacent columns. The last column of a field
// is also the column in which row BLL records the assignment to that field.
enum class ExamField : int32_t { literaryField = 0, scienceField = 1, socialField = 2 };

inline constexpr int32_t firstColumn(ExamField field) {
    return 3 * static_cast<int32_t>(field);
}
inline constexpr int32_t bllColumn(ExamField field) {
    return firstColumn(field) + 2;
}
// The field of a subject column. Precondition: 0 <= column < kSubjectColumns.
inline constexpr ExamField fieldOf(int32_t column) {
    return static_cast<ExamField>(column / 3);
}

class ChoiceMatrix {
  public:
    // Precondition: 0 <= row < 7 and 0 <= column < 10.
    int32_t at(int32_t row, int32_t column) const { return cells_[index(row, column)]; }
    int32_t& at(int32_t row, int32_t column) { return cells_[index(row, column)]; }

    bool operator==(const ChoiceMatrix&) const = default;

  private:
    static constexpr std::size_t index(int32_t row, int32_t column) {
        assert(row >= 0 && row < kMatrixRows && "row outside the choice matrix");
        assert(column >= 0 && column < kMatrixColumns && "column outside the choice matrix");
        return static_cast<std::size_t>(row * kMatrixColumns + column);
    }

    std::array<int32_t, kMatrixRows * kMatrixColumns> cells_{};
};

// Sets every cell of rows P1-BLL to 0, kTotalsColumn included; kTotalsRow is left alone.
void resetChoices(ChoiceMatrix& matrix);

// Makes (row, column) the only 1 of its row, kTotalsColumn included.
// Precondition: row P1-BLL, column Deu-kTotalsColumn.
void selectChoice(ChoiceMatrix& matrix, int32_t row, int32_t column);

// Clears the column in rows P1 to P5, then sets (row, column) to 1.
// Precondition: row P1-P5, column Deu, Mat or Ges.
void clearColumnInWrittenAndOral(ChoiceMatrix& matrix, int32_t row, int32_t column);

// Clears the column in rows P1 to P4 (the written slots), then sets (row, column) to 1.
// Precondition: row P1-P4, column Spr or Nat.
void clearColumnInWritten(ChoiceMatrix& matrix, int32_t row, int32_t column);

}  // namespace abitur
