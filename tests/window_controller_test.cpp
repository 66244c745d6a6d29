// The window's controller, without any toolkit: the shared click scenarios as the window would
// draw its answers, and what a click decides besides the display.
#include "window_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "click_scenarios.h"
#include "layout.h"
#include "selection_commands.h"

using namespace abitur;

namespace {

// What a window shows that draws each answer as the editions do: the faces and pictures of the
// display, the hints blanked when the answer says so, else recomputed when the display says so.
struct Drawn {
    std::map<std::string, int> emphasised;
    std::vector<int> met;
    std::vector<std::string> hints;

    bool operator==(const Drawn&) const = default;
};

class DrawnWindow {
  public:
    DrawnWindow() { blank(); }

    view::ClickAnswer click(view::WindowController& controller, std::string_view object) {
        view::ClickAnswer answer = controller.click(object);
        if (answer.handled) {
            if (answer.hintsBlanked) {
                blank();
            }
            draw(answer.display);
        }
        return answer;
    }

    Drawn drawn() const { return drawn_; }

  private:
    void blank() {
        drawn_.hints.clear();
        for (const view::HintFace& hint : view::blankHints()) {
            drawn_.hints.emplace_back(hint.caption);
        }
    }

    void draw(const view::DisplayState& state) {
        drawn_.emphasised.clear();
        for (const view::ButtonFace& face : state.buttons) {
            const layout::FontSpec& font = layout::kLayout.at(face.record).font;
            const int designed = font.height != 0 ? -font.height : 11;
            if (face.bold) {
                drawn_.emphasised[std::string(layout::kLayout.at(face.record).name)] =
                    face.pixelSize != 0 ? face.pixelSize : designed;
            }
        }
        drawn_.met.clear();
        for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
            if (state.pictures[2 * rule + 1].visible) {
                drawn_.met.push_back(int(rule) + 1);
            }
        }
        if (state.hintsRecomputed) {
            drawn_.hints.clear();
            for (const view::HintFace& hint : state.hints) {
                drawn_.hints.emplace_back(hint.caption);
            }
        }
    }

    Drawn drawn_;
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// Whether no slot holds a choice (the totals are the evaluation's, kept until the next one).
bool choicesEmpty(const ChoiceMatrix& matrix) {
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kMatrixColumns; ++column) {
            if (matrix.at(row, column) != 0) {
                return false;
            }
        }
    }
    return true;
}

TEST(WindowControllerTest, ShowsTheSharedClickScenarios) {
    const auto scenarios = readClickScenarios(ABITURWAHL_TEST_DATA_DIR "/click_scenarios.txt");
    ASSERT_FALSE(scenarios.empty());
    for (const ClickScenario& c : scenarios) {
        SCOPED_TRACE(c.clicks);
        view::WindowController controller;
        DrawnWindow window;
        for (const std::string& name : words(c.clicks)) {
            EXPECT_TRUE(window.click(controller, name).handled);
        }
        EXPECT_EQ(window.drawn(), (Drawn{c.emphasised, c.met, c.hints}));
    }
}

TEST(WindowControllerTest, SpeaksOnlyWhenAVerdictChanged) {
    view::WindowController controller;
    EXPECT_EQ(
        controller.click("B00").announcement,
        "Erfüllt: Literarisch-sprachlich-künstlerisches Aufgabenfeld abgedeckt. 1 von 7 Regeln "
        "erfüllt.");
    EXPECT_EQ(controller.click("B11").announcement,
              "Erfüllt: Beide Prüfungen auf erhöhtem Niveau gewählt; Mindestens zwei Prüfungen in "
              "Deutsch, Fremdsprache oder Mathematik. 3 von 7 Regeln erfüllt.");
    EXPECT_EQ(controller.click("B11").announcement, "");  // already chosen: no verdict turns
}

TEST(WindowControllerTest, OnlySelectionButtonsAndTheClosingPictureAnswer) {
    view::WindowController controller;
    controller.click("B00");
    const ChoiceMatrix before = controller.choices();
    for (const char* name : {"B60", "B70", "IMG1", "Image1", "Label1", "Panel2", "Form1", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(controller.click(name).handled);
        EXPECT_EQ(controller.choices(), before);
    }
    EXPECT_TRUE(controller.click("BLL").hintsBlanked);
    EXPECT_FALSE(controller.click("B55").hintsBlanked);
}

// The layout table alone says which objects answer clicks, and the controller answers exactly
// those: the button of every selection command and the closing picture.
TEST(WindowControllerTest, AnswersExactlyTheObjectsThatTheLayoutLetsAnswer) {
    std::set<std::string_view> answering;
    for (const layout::LayoutRecord& r : layout::kLayout) {
        SCOPED_TRACE(r.name);
        view::WindowController controller;
        EXPECT_EQ(controller.click(r.name).handled, layout::answersClicks(r));
        if (layout::answersClicks(r)) {
            answering.insert(r.name);
        }
    }
    std::set<std::string_view> expected{view::kClosingPicture};
    for (const SelectionCommand& command : kSelectionCommands) {
        expected.insert(command.button);
    }
    EXPECT_EQ(answering, expected);
}

// One start for every edition: what the empty choice shows, every hint blank; the closing
// picture shows it again, the hints blanked and nothing said.
TEST(WindowControllerTest, StartsAsTheEmptyChoiceShowsAndClosesBackToIt) {
    const view::DisplayState start = view::WindowController::start();
    ChoiceMatrix empty;
    resetChoices(empty);
    EXPECT_EQ(start, view::displayState(evaluateChoices(empty)));
    EXPECT_EQ(start.hints, view::blankHints());

    view::WindowController controller;
    for (const char* name : {"B00", "B11", "B23", "B34", "B46", "B55"}) {
        controller.click(name);
    }
    const view::ClickAnswer closing{.handled = true,
                                    .closes = true,
                                    .hintsBlanked = true,
                                    .display = start,
                                    .announcement = {}};
    EXPECT_EQ(controller.click(view::kClosingPicture), closing);
}

TEST(WindowControllerTest, TheClosingPictureForgetsTheChoice) {
    view::WindowController controller;
    DrawnWindow window;
    const Drawn start = window.drawn();
    for (const char* name : {"B00", "B11", "B23", "B34", "B46", "B55"}) {
        window.click(controller, name);
    }
    const view::ClickAnswer answer = window.click(controller, view::kClosingPicture);
    EXPECT_TRUE(answer.closes);
    EXPECT_EQ(answer.announcement, "");
    EXPECT_EQ(window.drawn().hints, start.hints);
    EXPECT_EQ(window.drawn().emphasised, start.emphasised);
    EXPECT_TRUE(choicesEmpty(controller.choices()));
    // The next choice is told from the start state again.
    window.click(controller, "B00");
    EXPECT_NE(window.click(controller, "B11").announcement, "");
}

}  // namespace
