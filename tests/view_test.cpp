// The window as data, without any toolkit: what each control shows for an evaluation.
#include <gtest/gtest.h>

#include <string>

#include "display_state.h"
#include "layout.h"
#include "model_test_support.h"

using namespace abitur;

namespace {

const layout::LayoutRecord& record(std::size_t index) {
    return layout::kLayout.at(index);
}

std::string name(std::size_t index) {
    return std::string(record(index).name);
}

// The start state of the layout is exactly what the empty choice shows, so the window needs no
// refresh before the first click.
TEST(DisplayStateTest, TheEmptyChoiceShowsTheLaidOutStartState) {
    ChoiceMatrix matrix;
    const view::DisplayState state = view::displayState(test::clickAll(matrix, ""));
    for (const view::ButtonFace& face : state.buttons) {
        SCOPED_TRACE(name(face.record));
        const layout::FontSpec& font = record(face.record).font;
        EXPECT_EQ(face.bold, font.bold);
        EXPECT_TRUE(face.pixelSize == 0 || face.pixelSize == (font.height ? -font.height : 11));
    }
    for (const view::PictureShown& picture : state.pictures) {
        EXPECT_EQ(picture.visible, !record(picture.record).hiddenAtStart) << name(picture.record);
    }
    for (const view::HintFace& hint : view::blankHints()) {
        EXPECT_EQ(hint.caption, record(hint.record).caption);
        EXPECT_EQ(hint.accessibleName, "");
    }
    EXPECT_FALSE(state.hintsRecomputed);
}

TEST(DisplayStateTest, NamesTheChangingControlsInRefreshOrder) {
    ChoiceMatrix matrix;
    const view::DisplayState state = view::displayState(test::clickAll(matrix, ""));
    std::string buttons;
    for (const view::ButtonFace& face : state.buttons) {
        EXPECT_EQ(record(face.record).kind, layout::Kind::button);
        buttons += name(face.record) + " ";
    }
    EXPECT_EQ(buttons,
              "B00 B01 B03 B04 B06 B10 B11 B13 B14 B16 B20 B21 B23 B24 B26 B30 B31 B33 B34 B36 "
              "B40 B41 B42 B43 B44 B45 B46 B47 B52 B55 B58 B70 B71 B73 ");
    for (std::size_t i = 0; i < state.pictures.size(); ++i) {
        EXPECT_EQ(name(state.pictures[i].record), "IMG" + std::to_string(i + 1));
    }
    std::string hints;
    for (const view::HintFace& hint : state.hints) {
        hints += name(hint.record) + " ";
    }
    EXPECT_EQ(hints, "B60 B61 B63 B64 B66 ");
}

TEST(DisplayStateTest, FollowsTheResultFieldByField) {
    ChoiceMatrix matrix;
    const view::DisplayState state =
        view::displayState(test::clickAll(matrix, "B00 B11 B23 B34 B46 B55"));
    for (const view::ButtonFace& face : state.buttons) {
        const std::string n = name(face.record);
        SCOPED_TRACE(n);
        const bool chosen = n == "B00" || n == "B11" || n == "B23" || n == "B34" || n == "B46" ||
                            n == "B55" || n == "B70" || n == "B71" || n == "B73";
        EXPECT_EQ(face.bold, chosen);
        const int expected = n[1] == '5'   ? 0  // the BLL row keeps its size
                             : n[1] == '7' ? (chosen ? 13 : 11)
                                           : (chosen ? 16 : 11);
        EXPECT_EQ(face.pixelSize, expected);
    }
    for (std::size_t i = 0; i < state.pictures.size(); ++i) {
        EXPECT_EQ(state.pictures[i].visible, i % 2 == 1) << "IMG" << i + 1;  // all rules met
    }
    ASSERT_TRUE(state.hintsRecomputed);
    const std::pair<std::string_view, std::string_view> hints[] = {
        {"", ""},
        {"", ""},
        {"Mat", "BLL kann Mathematik ersetzen"},
        {"Nat", "BLL kann Naturwissenschaft ersetzen"},
        {"", ""},
    };
    for (std::size_t i = 0; i < std::size(hints); ++i) {
        EXPECT_EQ(state.hints[i].caption, hints[i].first);
        EXPECT_EQ(state.hints[i].accessibleName, hints[i].second);
    }
}

}  // namespace
