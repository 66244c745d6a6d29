#include "choice_matrix.h"

namespace abitur {

void resetChoices(ChoiceMatrix& matrix) {
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kMatrixColumns; ++column) {
            matrix.at(row, column) = 0;
        }
    }
}

void selectChoice(ChoiceMatrix& matrix, int32_t row, int32_t column) {
    assert(row >= 0 && row < kSlotCount);
    for (int32_t c = 0; c < kMatrixColumns; ++c) {
        matrix.at(row, c) = 0;
    }
    matrix.at(row, column) = 1;
}

void clearColumnInWrittenAndOral(ChoiceMatrix& matrix, int32_t row, int32_t column) {
    assert(row >= P1 && row <= P5);
    assert(column == 0 || column == 3 || column == 6);
    for (int32_t r = P1; r <= P5; ++r) {
        matrix.at(r, column) = 0;
    }
    matrix.at(row, column) = 1;
}

void clearColumnInWritten(ChoiceMatrix& matrix, int32_t row, int32_t column) {
    assert(row >= P1 && row <= P4);
    assert(column == 1 || column == 4);
    for (int32_t r = P1; r <= P4; ++r) {
        matrix.at(r, column) = 0;
    }
    matrix.at(row, column) = 1;
}

}  // namespace abitur
