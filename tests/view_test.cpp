// The window as data, without any toolkit: what each control shows for an evaluation.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "accessible_names.h"
#include "display_state.h"
#include "layout.h"
#include "model_test_support.h"
#include "touch_layout.h"
#include "verdict_announcement.h"

using namespace abitur;

namespace {

const layout::LayoutRecord& record(std::size_t index) {
    return layout::kLayout.at(index);
}

std::string name(std::size_t index) {
    return std::string(record(index).name);
}

// Each handler name of the window belongs to one object, the window's own to the window.
TEST(LayoutTest, FindsEachHandlerByItsName) {
    struct Case {
        std::string_view handler;
        std::string_view object;  // empty: no object has it
    };
    const Case cases[] = {{"FormCreate", "Form1"}, {"B00Click", "B00"}, {"B47Click", "B47"},
                          {"B58Click", "B58"},     {"BLLClick", "BLL"}, {"Image2Click", "Image2"},
                          {"B60Click", ""},        {"Image1Click", ""}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        const layout::LayoutRecord* found = layout::findHandler(c.handler);
        EXPECT_EQ(found == nullptr ? std::string_view() : found->name, c.object);
    }
    for (const layout::LayoutRecord& r : layout::kLayout) {
        if (!r.handler.empty()) {
            EXPECT_EQ(layout::findHandler(r.handler), &r) << r.name;
        }
    }
    EXPECT_FALSE(layout::answersClicks(layout::kLayout[0]));
}

// Panels and buttons lie above labels and pictures of the same parent, and within each group a
// later object above an earlier one.
TEST(LayoutTest, StacksPanelsAndButtonsAboveLabelsAndPictures) {
    const std::pair<std::string_view, std::string_view> belowAbove[] = {
        {"Label2", "Label1"}, {"Label1", "Image2"}, {"Image2", "Panel1"},
        {"Panel1", "Panel8"}, {"Panel9", "BLL"},    {"IMG2", "B00"},
        {"B00", "B10"},       {"Label4", "B71"},    {"IMG14", "B70"}};
    for (const auto& [below, above] : belowAbove) {
        EXPECT_LT(layout::stackLevel(layout::recordIndex(below)),
                  layout::stackLevel(layout::recordIndex(above)))
            << below << " below " << above;
    }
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
    std::vector<std::string_view> blankNames;
    for (const view::HintFace& hint : view::blankHints()) {
        EXPECT_EQ(hint.caption, record(hint.record).caption);
        blankNames.push_back(hint.accessibleName);
    }
    // A blank hint button still has a name: the focus visits it.
    EXPECT_EQ(blankNames, (std::vector<std::string_view>{
                              "BLL kann Deutsch nicht ersetzen",
                              "BLL kann Fremdsprache nicht ersetzen",
                              "BLL kann Mathematik nicht ersetzen",
                              "BLL kann Naturwissenschaft nicht ersetzen",
                              "BLL kann Geschichte nicht ersetzen",
                          }));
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
        {"", "BLL kann Deutsch nicht ersetzen"},    {"", "BLL kann Fremdsprache nicht ersetzen"},
        {"Mat", "BLL kann Mathematik ersetzen"},    {"Nat", "BLL kann Naturwissenschaft ersetzen"},
        {"", "BLL kann Geschichte nicht ersetzen"},
    };
    for (std::size_t i = 0; i < std::size(hints); ++i) {
        EXPECT_EQ(state.hints[i].caption, hints[i].first);
        EXPECT_EQ(state.hints[i].accessibleName, hints[i].second);
    }
}

// Screen readers hear each panel as a grouping named by what it holds; the logo's frame holds
// nothing to name.
TEST(AccessibleNamesTest, PanelsAreNamedByWhatTheyHold) {
    const std::pair<std::string_view, std::string_view> names[] = {
        {"Panel1", ""},
        {"Panel2", "P1 und P2: schriftliche Prüfungen auf erhöhtem Anforderungsniveau"},
        {"Panel3", "P3 und P4: schriftliche Prüfungen auf grundlegendem Anforderungsniveau"},
        {"Panel4", "P5: mündliche Prüfung auf grundlegendem Anforderungsniveau"},
        {"Panel5", "Mathematisch-naturwissenschaftliches Aufgabenfeld"},
        {"Panel6", "Besondere Lernleistung"},
        {"Panel7", "Literarisch-sprachlich-künstlerisches Aufgabenfeld"},
        {"Panel8", "Gesellschaftswissenschaftliches Aufgabenfeld"},
        {"Panel9", "Verbindliche Prüfungsfächer"},
        {"B00", ""},
    };
    for (const auto& [panel, expected] : names) {
        EXPECT_EQ(panelAccessibleName(panel), expected) << panel;
    }
}

// The sentence a screen reader hears after a click: the verdicts that turned, then the count.
TEST(VerdictAnnouncementTest, SaysWhatTurnedAndHowManyRulesHold) {
    struct Case {
        const char* before;
        const char* click;
        const char* sentence;
    };
    const Case cases[] = {
        {"", "B46",  // makes two rules
         "Erfüllt: Mündliche Prüfung gewählt; Gesellschaftswissenschaftliches Aufgabenfeld "
         "abgedeckt. 2 von 7 Regeln erfüllt."},
        {"B00 B11 B23 B34 B46", "B06",  // Ges moves from P5 to P1 and breaks one rule
         "Nicht mehr erfüllt: Mündliche Prüfung gewählt. 6 von 7 Regeln erfüllt."},
        {"B00 B11 B23 B34", "B43",  // Mat moves from P3 to P5: makes one rule, breaks another
         "Erfüllt: Mündliche Prüfung gewählt. Nicht mehr erfüllt: Beide schriftlichen Prüfungen "
         "auf grundlegendem Niveau gewählt. 5 von 7 Regeln erfüllt."},
        {"B00 B16 B23 B34", "B03",  // Mat moves to P1, Deu leaves: three rules break at once
         "Nicht mehr erfüllt: Beide schriftlichen Prüfungen auf grundlegendem Niveau gewählt; "
         "Literarisch-sprachlich-künstlerisches Aufgabenfeld abgedeckt; Mindestens zwei Prüfungen "
         "in Deutsch, Fremdsprache oder Mathematik. 3 von 7 Regeln erfüllt."},
        {"B00", "B01", ""},                  // Spr for Deu in P1: the literary field stays covered
        {"B00 B11 B23 B34 B46", "B55", ""},  // the BLL changes hints, no verdict
        {"", "BLL", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.click);
        ChoiceMatrix matrix;
        const CheckResult before = test::clickAll(matrix, c.before);
        const CheckResult after = test::click(matrix, c.click);
        EXPECT_EQ(view::verdictAnnouncement(before, after), c.sentence);
    }
}

// The touch arrangement: a box in units, relative to the window.
struct Box {
    int left, top, width, height;
    bool overlaps(const Box& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height &&
               o.top < top + height;
    }
};

Box touchBox(layout::touch::Variant variant, std::size_t index) {
    const layout::touch::Place& p = layout::touch::place(variant, index);
    Box box{p.left, p.top, p.width, p.height};
    const std::string_view parent = record(index).parent;
    if (parent != layout::kLayout[0].name) {
        const Box outer = touchBox(variant, layout::recordIndex(parent));
        box.left += outer.left;
        box.top += outer.top;
    }
    return box;
}

class TouchArrangementTest : public testing::TestWithParam<layout::touch::Arrangement> {};

TEST_P(TouchArrangementTest, PlacesEveryObjectInsideItsParentAndTheWindow) {
    const layout::touch::Arrangement a = GetParam();
    for (std::size_t i = 1; i < layout::kRecordCount; ++i) {
        SCOPED_TRACE(name(i));
        const layout::touch::Place& p = layout::touch::place(a.variant, i);
        EXPECT_EQ(p.name, record(i).name);
        const bool topLevel = record(i).parent == layout::kLayout[0].name;
        const layout::touch::Place outer =
            topLevel ? layout::touch::Place{"", 0, 0, a.width, a.height}
                     : layout::touch::place(a.variant, layout::recordIndex(record(i).parent));
        EXPECT_GE(p.left, 0);
        EXPECT_GE(p.top, 0);
        EXPECT_LE(p.left + p.width, outer.width);
        EXPECT_LE(p.top + p.height, outer.height);
    }
}

// Whatever answers a click is a finger's size; every other button is at least the smallest
// target; no two of them overlap, so that a tap reaches the one it is aimed at.
TEST_P(TouchArrangementTest, GivesEveryTargetAFingersSizeWithoutOverlap) {
    const layout::touch::Arrangement a = GetParam();
    std::vector<std::size_t> targets;
    for (std::size_t i = 1; i < layout::kRecordCount; ++i) {
        const layout::touch::Place& p = layout::touch::place(a.variant, i);
        if (layout::answersClicks(record(i))) {
            EXPECT_GE(std::min(p.width, p.height), layout::touch::kTouchTarget) << name(i);
            targets.push_back(i);
        } else if (record(i).kind == layout::Kind::button) {
            EXPECT_GE(std::min(p.width, p.height), layout::touch::kSmallestTarget) << name(i);
            targets.push_back(i);
        }
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            EXPECT_FALSE(touchBox(a.variant, targets[i]).overlaps(touchBox(a.variant, targets[j])))
                << name(targets[i]) << " and " << name(targets[j]);
        }
    }
}

// The part that must be in view at once: every button of P1 to P5 and every verdict picture.
TEST_P(TouchArrangementTest, ShowsTheSlotsAndAllVerdictsInItsFirstPart) {
    const layout::touch::Arrangement a = GetParam();
    for (std::size_t i = 1; i < layout::kRecordCount; ++i) {
        const std::string n = name(i);
        const bool slotButton = n.size() == 3 && n[0] == 'B' && n[1] >= '0' && n[1] <= '4';
        if (slotButton || n.starts_with("IMG")) {
            const Box box = touchBox(a.variant, i);
            EXPECT_LE(box.top + box.height, a.inViewHeight) << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TouchArrangementTest,
                         testing::ValuesIn(layout::touch::kArrangements), [](const auto& info) {
                             return info.param.variant == layout::touch::Variant::narrow ? "Narrow"
                                                                                         : "Wide";
                         });

// Every font size of the window, and every size a refresh sets, has a touch size of at least 12.
TEST(TouchArrangementFontTest, MapsEveryDesignedSizeToAReadableOne) {
    std::vector<int> sizes{view::kRegularSize, view::kCoreEmphasisSize, view::kChoiceEmphasisSize};
    for (const layout::LayoutRecord& r : layout::kLayout) {
        sizes.push_back(layout::fontPixels(r));
    }
    for (const int size : sizes) {
        const auto& map = layout::touch::kFontSizes;
        const auto found =
            std::find_if(map.begin(), map.end(), [&](const auto& f) { return f.designed == size; });
        ASSERT_NE(found, map.end()) << size;
        EXPECT_GE(found->units, 12) << size;
    }
}

}  // namespace
