#include "touch_layout.h"

#include <algorithm>
#include <cassert>

namespace abitur::layout::touch {

namespace {

// The narrow variant, in the layout table's order. Columns of the grid (left edges in the
// window): Deu 26, Spr 74, Mat 126, Nat 174, Ges 226, the row verdicts 276; every button that
// answers a click is 46 x 44 or larger.
// clang-format off
const std::array<Place, kRecordCount - 1> kNarrow{{
    {"Label2", 26, 700, 5, 14},        // empty, under the band of the special learning achievement
    {"Label1", 4, 4, 264, 44},
    {"Image2", 218, 776, 98, 76},
    {"Panel1", 274, 2, 44, 44},
    {"Panel8", 224, 50, 94, 720},
    {"Panel7", 24, 50, 98, 720},
    {"Panel5", 124, 50, 98, 720},
    {"Panel2", 2, 112, 316, 116},
    {"Panel3", 2, 232, 316, 130},
    {"Panel4", 2, 366, 316, 146},
    {"Panel6", 2, 646, 316, 120},
    {"Panel9", 2, 560, 316, 82},
    {"BLL", 4, 776, 104, 44},
    {"Image1", 2, 2, 40, 40},
    {"Label11", 3, 3, 88, 56},
    {"IMG11", 27, 466, 40, 40},
    {"IMG12", 27, 466, 40, 40},
    {"Label10", 3, 3, 92, 56},
    {"IMG7", 29, 466, 40, 40},
    {"IMG8", 29, 466, 40, 40},
    {"Label9", 3, 3, 92, 56},
    {"IMG9", 29, 466, 40, 40},
    {"IMG10", 29, 466, 40, 40},
    {"P1_2", 4, 3, 308, 15},
    {"Label12", 3, 34, 19, 16},
    {"Label13", 3, 82, 19, 16},
    {"IMG1", 274, 46, 40, 40},
    {"IMG2", 274, 46, 40, 40},
    {"B00", 24, 20, 46, 44},
    {"B10", 24, 68, 46, 44},
    {"B01", 72, 20, 46, 44},
    {"B11", 72, 68, 46, 44},
    {"B03", 124, 20, 46, 44},
    {"B13", 124, 68, 46, 44},
    {"B04", 172, 20, 46, 44},
    {"B14", 172, 68, 46, 44},
    {"B16", 224, 68, 46, 44},
    {"B06", 224, 20, 46, 44},
    {"Label3", 4, 3, 308, 29},
    {"Label15", 3, 48, 19, 16},
    {"Label17", 3, 96, 19, 16},
    {"IMG3", 274, 60, 40, 40},
    {"IMG4", 274, 60, 40, 40},
    {"B20", 24, 34, 46, 44},
    {"B30", 24, 82, 46, 44},
    {"B21", 72, 34, 46, 44},
    {"B31", 72, 82, 46, 44},
    {"B23", 124, 34, 46, 44},
    {"B33", 124, 82, 46, 44},
    {"B24", 172, 34, 46, 44},
    {"B34", 172, 82, 46, 44},
    {"B26", 224, 34, 46, 44},
    {"B36", 224, 82, 46, 44},
    {"Label5", 72, 83, 50, 14},
    {"Label6", 172, 83, 46, 14},
    {"Label7", 224, 114, 92, 28},
    {"Label8", 4, 3, 308, 15},
    {"Label18", 3, 34, 19, 16},
    {"IMG5", 274, 22, 40, 40},
    {"IMG6", 274, 22, 40, 40},
    {"B40", 24, 20, 46, 44},
    {"B41", 72, 20, 46, 44},
    {"B42", 24, 68, 46, 44},
    {"B43", 124, 20, 46, 44},
    {"B44", 172, 20, 46, 44},
    {"B46", 224, 20, 46, 44},
    {"B45", 124, 68, 46, 44},
    {"B47", 224, 68, 46, 44},
    {"Label14", 4, 3, 308, 15},
    {"B52", 24, 20, 94, 48},
    {"B60", 24, 72, 46, 44},
    {"B61", 72, 72, 46, 44},
    {"B55", 124, 20, 94, 48},
    {"B63", 124, 72, 46, 44},
    {"B58", 224, 20, 90, 48},
    {"B64", 172, 72, 46, 44},
    {"B66", 224, 72, 46, 44},
    {"Label4", 4, 14, 230, 15},
    {"IMG13", 274, 2, 40, 40},
    {"IMG14", 274, 2, 40, 40},
    {"B70", 4, 46, 100, 32},
    {"B73", 218, 46, 94, 32},
    {"B71", 108, 46, 106, 32},
}};

// The wide variant: the narrow one with these objects moved. The title gets one line and the
// logo the far corner; the core subjects, the band of the special learning achievement, its
// clearing button and the closing picture stand right of the grid, whose columns end below the
// field verdicts.
const std::array<Place, 10> kWideMoves{{
    {"Label2", 346, 250, 5, 14},
    {"Label1", 4, 4, 580, 44},
    {"Image2", 538, 324, 98, 76},
    {"Panel1", 594, 2, 44, 44},
    {"Panel8", 224, 50, 94, 510},
    {"Panel7", 24, 50, 98, 510},
    {"Panel5", 124, 50, 98, 510},
    {"Panel6", 322, 198, 316, 120},
    {"Panel9", 322, 112, 316, 82},
    {"BLL", 324, 326, 104, 44},
}};
// clang-format on

}  // namespace

int designedSmallestTarget() {
    int smallest = kClientWidth;
    for (const LayoutRecord& r : kLayout) {
        if (r.kind == Kind::button) {
            smallest = std::min({smallest, int(r.width), int(r.height)});
        }
    }
    return smallest;
}

const Place& place(Variant variant, std::size_t record) {
    assert(record > 0 && record < kRecordCount);
    const Place& narrow = kNarrow[record - 1];
    if (variant == Variant::wide) {
        const auto moved = std::find_if(kWideMoves.begin(), kWideMoves.end(),
                                        [&](const Place& p) { return p.name == narrow.name; });
        if (moved != kWideMoves.end()) {
            return *moved;
        }
    }
    return narrow;
}

}  // namespace abitur::layout::touch
