/*
 * Sets and clears the 1s that mark a pupil's choices. The functions write cells only and compute
 * no totals, so the totals are out of date until evaluateChoices runs.
 */
#include "choice_matrix.h"

namespace abitur {

void resetChoices(ChoiceMatrix& matrix) {
    for (int32_t row = P1; row < kSlotCount; ++row) {
        for (int32_t column = Deu; column < kMatrixColumns; ++column) {
            matrix.at(row, column) = 0;
        }
    }
}

void selectChoice(ChoiceMatrix& matrix, int32_t row, int32_t column) {
    assert(row >= P1 && row < kSlotCount);
    for (int32_t c = Deu; c < kMatrixColumns; ++c) {
        matrix.at(row, c) = 0;
    }
    matrix.at(row, column) = 1;
}

// Nothing else in the row is cleared, so an earlier 1 in another column of it stays.
void clearColumnInWrittenAndOral(ChoiceMatrix& matrix, int32_t row, int32_t column) {
    assert(row >= P1 && row <= P5);
    assert(column == Deu || column == Mat || column == Ges);
    for (int32_t r = P1; r <= P5; ++r) {
        matrix.at(r, column) = 0;
    }
    matrix.at(row, column) = 1;
}

// P5 is left as it is, so it may repeat Spr or Nat.
void clearColumnInWritten(ChoiceMatrix& matrix, int32_t row, int32_t column) {
    assert(row >= P1 && row <= P4);
    assert(column == Spr || column == Nat);
    for (int32_t r = P1; r <= P4; ++r) {
        matrix.at(r, column) = 0;
    }
    matrix.at(row, column) = 1;
}

}  // namespace abitur
