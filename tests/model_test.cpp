// Tests of the choice model through the clicks a pupil makes: each case starts from the empty
// choice, clicks the buttons named and compares the matrix and the CheckResult with what the
// selection rules and the examination rules say.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exam_names.h"
#include "model_test_support.h"
#include "name_lookup.h"
#include "open_rules.h"
#include "planned_choice.h"
#include "rule_evaluation.h"
#include "rule_names.h"
#include "selection_commands.h"

namespace abitur {
namespace {

using test::choiceCells;
using test::click;
using test::clickAll;
using test::coreEmphasis;
using test::emphasisedCells;
using test::hints;
using test::verdicts;

// Test names from the clicks of a case: "B00_B03", or "none" for the empty choice.
template <typename Case>
std::string clicksAsName(const ::testing::TestParamInfo<Case>& info) {
    // googletest accepts only letters, digits and underscores in a parameter name and wants each
    // name to be unique within a suite. Since the name comes from the clicks alone, two cases of
    // one table must not use the same click sequence.
    std::string name(info.param.clicks);
    for (char& ch : name) {
        if (ch == ' ') {
            ch = '_';
        }
    }
    // An empty parameter name would be refused by googletest, so a case without clicks gets a word
    // instead.
    return name.empty() ? "none" : name;
}

// ---------------------------------------------------------------------------------------
// The table of selection commands

TEST(SelectionCommands, ThirtyTwoDistinctButtonsWhoseNamesGiveTheirCell) {
    std::set<std::string_view> names;
    // The loop runs over the table itself and takes references, so the address of a command can be
    // compared with what the lookup returns.
    for (const SelectionCommand& command : kSelectionCommands) {
        SCOPED_TRACE(std::string(command.button));
        EXPECT_TRUE(names.insert(command.button).second) << "button listed twice";
        // The clearing button has no digits in its name. It stands for row 5, column 9 and has no
        // column rule, and the continue keeps it away from the digit checks below.
        if (command.button == "BLL") {
            EXPECT_EQ(command.row, BLL);
            EXPECT_EQ(command.column, kTotalsColumn);
            EXPECT_EQ(command.rule, ColumnRule::none);
            continue;
        }
        // An assertion that ends the test, because the next lines index the name up to its third
        // character.
        ASSERT_EQ(command.button.size(), 3u);
        EXPECT_EQ(command.button[0], 'B');
        // The digits are row and column in that order: B34 is row 3, column 4, which is Nat in P4.
        EXPECT_EQ(command.button[1] - '0', command.row);
        EXPECT_EQ(command.button[2] - '0', command.column);
        // Compares addresses, not contents: the lookup must hand out the entry of the table, not
        // an equal copy of it.
        EXPECT_EQ(findSelectionCommand(command.button), &command);
    }
    EXPECT_EQ(names.size(), 32u);
    // The loop skipped this lookup for the clearing button. The check also fixes that button as
    // the last entry of the table.
    EXPECT_EQ(findSelectionCommand("BLL"), &kSelectionCommands.back());
}

TEST(SelectionCommands, ButtonsThatChangeNoChoiceHaveNoCommand) {
    // The hint buttons (row 6), the core-subject buttons (row 7), pictures, and choice cells
    // that no slot offers ("wpfl" exists in P5 only, column 8 in the BLL row only).
    for (std::string_view name :
         {"B60",    "B61", "B63", "B64", "B66", "B70", "B71", "B73", "Image1", "Image2", "IMG1",
          "Panel1", "B02", "B08", "B48", "B50", "B59", "bll", "b00", "B0",     "B000",   ""}) {
        // The list also holds near misses: lower case, a name cut short and a name with one
        // character too many. The lookup therefore has to match the whole name exactly. B59 is
        // refused although cell (5, 9) can be selected, because that cell's button is called BLL.
        EXPECT_EQ(findSelectionCommand(name), nullptr) << name;
    }
}

TEST(PlannedChoice, ClicksTheSlotsInOrderThenTheBllsField) {
    Choice choice;
    // The position in the array is the slot, and the subject's column gives the second digit:
    // Englisch in P1 becomes B01, Physik in P4 becomes B34. The null entry leaves P3 open and must
    // yield no click, so no B2x button appears in the expected list.
    choice.subjects = {findSubject("Englisch"), findSubject("Deutsch"), nullptr,
                       findSubject("Physik"), findSubject("Informatik")};
    // The assigned field is clicked in the last of its three columns, here column 8, hence B58.
    choice.bll = ExamField::socialField;
    std::vector<std::string_view> buttons;
    for (const SelectionCommand* click : clicksOf(choice)) {
        buttons.push_back(click->button);
    }
    EXPECT_EQ(buttons, (std::vector<std::string_view>{"B01", "B10", "B34", "B45", "B58"}));
    // A default choice has neither subjects nor a field, so it must not produce a clearing click
    // either.
    EXPECT_TRUE(clicksOf(Choice{}).empty());
}

// ---------------------------------------------------------------------------------------
// Selection: what a sequence of clicks leaves in the matrix

struct Cell {
    // Position in the whole matrix: column 9 holds the totals of the rows, row 6 those of the
    // columns.
    int32_t row;
    int32_t column;
    int32_t value;
};

// One row of the selection table. The choices are listed by row, not in the order of the clicks:
// B41 followed by B01 is expected as "B01 B41". The totals are a sample, and a total not listed is
// not compared for that case.
struct SelectionCase {
    std::string_view what;
    std::string_view clicks;
    std::string_view choices;  // every cell of rows 0-5, columns 0-8 holding 1, by button name
    std::vector<Cell> totals;  // totals after the last click
};

// Shown in test names and failures as what the case is about, not as raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* out) {
    *out << c.what;
}

// Most cases turn on which rows a click clears in its column. Take B01 B41 B21: Spr stands in P1
// and P5, and the click in P3 clears column 1 in the written slots alone. P1 drops to total 0, P3
// rises to 1, and the column total is 2 because P5 keeps its choice. Deu, Mat and Ges clear P5 as
// well.
const SelectionCase kSelectionCases[] = {
    {"another subject in the same slot replaces the first",
     "B00 B03",
     "B03",
     {{P1, 9, 1}, {6, 0, 0}, {6, 3, 1}}},
    {"Deu in P5 takes it from P1", "B00 B40", "B40", {{P1, 9, 0}, {P5, 9, 1}, {6, 0, 1}}},
    {"Deu in P1 takes it from P5", "B40 B00", "B00", {{P1, 9, 1}, {P5, 9, 0}, {6, 0, 1}}},
    {"Deu in P3 takes it from P1", "B00 B20", "B20", {{P1, 9, 0}, {P3, 9, 1}}},
    {"Mat in P5 takes it from P4", "B33 B43", "B43", {{P4, 9, 0}, {6, 3, 1}}},
    {"Ges in P5 takes it from P2", "B16 B46", "B46", {{P2, 9, 0}, {6, 6, 1}}},
    {"Spr in P5 leaves it in P1", "B01 B41", "B01 B41", {{6, 1, 2}}},
    {"Spr in P1 leaves it in P5", "B41 B01", "B01 B41", {{6, 1, 2}}},
    {"Spr in P3 takes it from P1, not from P5",
     "B01 B41 B21",
     "B21 B41",
     {{P1, 9, 0}, {P3, 9, 1}, {6, 1, 2}}},
    {"Nat in P3 takes it from P1, not from P5", "B04 B44 B24", "B24 B44", {{P1, 9, 0}, {6, 4, 2}}},
    {"Nat in P3 while P5 holds it", "B44 B24", "B24 B44", {{6, 4, 2}}},
    {"Nat in P2 takes it from P4, not from P5", "B34 B44 B14", "B14 B44", {{P4, 9, 0}, {6, 4, 2}}},
    {"Spr in P5 twice over keeps the written slots", "B11 B41 B41", "B11 B41", {{6, 1, 2}}},
    {"a wpfl in P5 replaces Spr there only",
     "B01 B41 B42",
     "B01 B42",
     {{P5, 9, 1}, {6, 1, 1}, {6, 2, 1}}},
    {"the social wpfl of P5 counts in column 7", "B47", "B47", {{6, 7, 1}, {6, 6, 0}}},
    {"a subject lost to another slot leaves its slot empty",
     "B00 B13 B03",
     "B03",
     {{P1, 9, 1}, {P2, 9, 0}, {6, 3, 1}}},
    {"B58 after B52 moves the BLL and no other row",
     "B00 B41 B52 B58",
     "B00 B41 B58",
     {{BLL, 9, 1}, {6, 0, 1}, {6, 1, 1}, {6, 2, 0}, {6, 8, 0}}},
    {"the BLL in the social field is not counted in column 8",
     "B06 B58",
     "B06 B58",
     {{6, 6, 1}, {6, 8, 0}, {BLL, 9, 1}}},
    {"BLL clearing with no field assigned", "B00 BLL", "B00", {{BLL, 9, 0}}},
    {"BLL clearing after an assignment", "B23 B55 BLL", "B23", {{BLL, 9, 0}, {6, 5, 0}}},
    {"a full choice",
     "B00 B11 B23 B34 B46 B55",
     "B00 B11 B23 B34 B46 B55",
     {{P1, 9, 1}, {P5, 9, 1}, {BLL, 9, 1}, {6, 0, 1}, {6, 4, 1}, {6, 5, 0}, {6, 6, 1}}},
};

// The fixture holds no state; each case builds its own matrix, so cases cannot influence one
// another.
class SelectionTable : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTable, ClicksLeaveTheExpectedCellsAndTotals) {
    const SelectionCase& c = GetParam();
    SCOPED_TRACE(std::string(c.what) + ": " + std::string(c.clicks));
    ChoiceMatrix m;
    clickAll(m, c.clicks);
    // Compares the complete choice area as text, so a choice left behind in another row fails the
    // case even if no total is listed for it.
    EXPECT_EQ(choiceCells(m), c.choices);
    for (const Cell& total : c.totals) {
        EXPECT_EQ(m.at(total.row, total.column), total.value)
            << "total at (" << total.row << ", " << total.column << ")";
    }
    // Evaluation leaves this cell as it finds it, so the 0 is the one the new matrix started with.
    EXPECT_EQ(m.at(kTotalsRow, kTotalsColumn), 0) << "the idle cell is never written";
}

// The clicks become the last part of the test name, for example B00_B03, which can be used to run
// one case by filter.
INSTANTIATE_TEST_SUITE_P(Clicks, SelectionTable, ::testing::ValuesIn(kSelectionCases),
                         clicksAsName<SelectionCase>);

TEST(Selection, ClickOnTheChosenButtonChangesNothing) {
    struct Case {
        std::string_view clicks;
        std::string_view again;
    };
    // Spr stands in both P1 and P5 here, so repeating B01 must not clear P5 and repeating B41 must
    // not clear P1.
    const std::string_view full = "B01 B13 B24 B36 B41 B55";
    const std::vector<Case> cases = {{full, "B01"},
                                     {full, "B13"},
                                     {full, "B24"},
                                     {full, "B36"},
                                     {full, "B41"},
                                     {full, "B55"},
                                     {"B01 B13 B24 B36 B41 B55 BLL", "BLL"},
                                     {"", "BLL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clicks) + ", then " + std::string(c.again));
        ChoiceMatrix m;
        const CheckResult shown = clickAll(m, c.clicks);
        // The second click works on a copy, so that the matrix before it remains for the
        // comparison.
        ChoiceMatrix after = m;
        // Both outcomes of a click are compared, the result shown and the matrix, since either
        // could change without the other.
        EXPECT_EQ(click(after, c.again), shown);
        EXPECT_EQ(after, m);
    }
}

// A click is a selection followed by an evaluation. This test runs the two steps apart to see the
// state between them, which a complete click would hide.
TEST(Selection, BllClearingLeavesItsMarkUntilTheEvaluation) {
    const SelectionCommand* clearing = findSelectionCommand("BLL");
    ASSERT_NE(clearing, nullptr);
    // The starting points include a field assigned with and without examinations, and a BLL row
    // that was already cleared.
    for (std::string_view before : {"", "B52", "B00 B11 B23 B34 B46 B55", "B00 B58", "B58 BLL"}) {
        SCOPED_TRACE("clicks before: " + std::string(before));
        ChoiceMatrix m;
        const CheckResult assigned = clickAll(m, before);

        runSelectionCommand(m, *clearing);
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            EXPECT_EQ(m.at(BLL, column), 0) << "column " << column;
        }
        // Clearing is an ordinary selection of column 9: the row is emptied and the chosen cell
        // set to 1. That cell is also the row's total, so the evaluation overwrites the mark with
        // the count of columns 0-8, which is 0.
        EXPECT_EQ(m.at(BLL, kTotalsColumn), 1) << "between selection and evaluation";

        const CheckResult cleared = evaluateChoices(m);
        EXPECT_EQ(m.at(BLL, kTotalsColumn), 0) << "after the evaluation";
        EXPECT_FALSE(cleared.hintsRecomputed);
        EXPECT_EQ(hints(cleared.hintTexts), "||||");
        // The examination rules and the core emphasis look at P1-P5 alone, so taking the BLL away
        // must not alter them.
        EXPECT_EQ(verdicts(cleared), verdicts(assigned));
        EXPECT_EQ(coreEmphasis(cleared), coreEmphasis(assigned));
    }
}

// Reset empties rows 0-5 including their totals in column 9 but does not touch row 6. The column
// totals are therefore stale until the next evaluation.
TEST(Selection, ResetEmptiesTheChoiceAndLeavesTheColumnTotals) {
    ChoiceMatrix m;
    resetChoices(m);
    EXPECT_EQ(m, ChoiceMatrix{}) << "a new matrix after reset is all 0";

    // Gives columns 0, 1, 3, 4 and 6 a total of 1, so that a reset which cleared row 6 would be
    // noticed.
    clickAll(m, "B00 B11 B23 B34 B46 B55");
    std::array<int32_t, kMatrixColumns> columnTotals{};
    for (int32_t column = 0; column < kMatrixColumns; ++column) {
        columnTotals[column] = m.at(kTotalsRow, column);
    }
    resetChoices(m);
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kMatrixColumns; ++column) {
            EXPECT_EQ(m.at(row, column), 0) << "(" << row << ", " << column << ")";
        }
    }
    for (int32_t column = 0; column < kMatrixColumns; ++column) {
        EXPECT_EQ(m.at(kTotalsRow, column), columnTotals[column]) << "column " << column;
    }
}

// Death tests need a process to die in: not in WebAssembly.
#if GTEST_HAS_DEATH_TEST && !defined(NDEBUG)
TEST(ChoiceMatrixDeathTest, CellsOutsideTheMatrixAreRefused) {
    ChoiceMatrix m;
    // The limits are tried just past the last row, just before the first row and just past the
    // last column. Each statement runs in a child process, so the matrix here stays usable.
    EXPECT_DEATH((void)m.at(kMatrixRows, 0), "outside");
    EXPECT_DEATH((void)m.at(-1, 0), "outside");
    EXPECT_DEATH((void)m.at(0, kMatrixColumns), "outside");
    // Row 6 lies inside the matrix and can be read like any other, so this refusal concerns
    // choosing in it: the totals row offers no choice.
    EXPECT_DEATH(selectChoice(m, kTotalsRow, 0), "");
}
#endif

// ---------------------------------------------------------------------------------------
// Evaluation: what the window is told about a choice

struct EvaluationCase {
    std::string_view what;
    std::string_view clicks;
    // Position n holds the digit n or a dash: "1--4--7" means that rules 1, 4 and 7 are met.
    std::string_view rules;       // numbers of the rules met, '-' for each rule not met
    std::string_view core;        // "DFM": Deutsch, Fremdsprache, Mathematik emphasised
    // A single dash stands for no emphasised cell. The BLL's cell is listed too when a field is
    // assigned.
    std::string_view emphasised;  // emphasised choice cells, by button name
    // True while the BLL is assigned, even if no hint can be given, as with B58 alone.
    bool hintsShown;
    std::string_view hints;  // Deu|Spr|Mat|Nat|Ges, each empty when not given
};

// googletest finds this overload through the namespace of the type, so it has to stay beside the
// struct.
void PrintTo(const EvaluationCase& c, std::ostream* out) {
    *out << c.what;
}

// In the full choice with B55, Mat is in P3 and Nat in P4. Mat may be replaced because Nat and the
// BLL still cover science, and Deu and Spr leave two core examinations. Nat is no core subject, so
// the covered field is enough. Ges is in P5, where no hint applies, which gives "||Mat|Nat|".
const EvaluationCase kEvaluationCases[] = {
    {"empty choice", "", "-------", "---", "-", false, "||||"},
    {"Deu in P1", "B00", "---4---", "D--", "B00", false, "||||"},
    {"Deu moved from P1 to P3 leaves P1 empty", "B00 B20", "---4---", "D--", "B20", false, "||||"},
    {"Deu and Spr higher level", "B00 B11", "1--4--7", "DF-", "B00 B11", false, "||||"},
    {"Spr twice counts as two core examinations and is emphasised", "B01 B41", "--34--7", "-F-",
     "B01 B41", false, "||||"},
    {"Nat twice is no core examination", "B04 B44", "--3-5--", "---", "B04 B44", false, "||||"},
    {"the social wpfl of P5 alone", "B47", "--3--6-", "---", "B47", false, "||||"},
    {"BLL alone meets no rule and gives no hint", "B58", "-------", "---", "B58", true, "||||"},
    {"full choice, BLL in science", "B00 B11 B23 B34 B46 B55", "1234567", "DFM",
     "B00 B11 B23 B34 B46 B55", true, "||Mat|Nat|"},
    {"full choice, BLL in the literary field", "B01 B13 B20 B34 B46 B52", "1234567", "DFM",
     "B01 B13 B20 B34 B46 B52", true, "Deu|||Nat|"},
    {"Ges in P3, BLL in the social field", "B00 B13 B26 B34 B41 B58", "1234567", "DFM",
     "B00 B13 B26 B34 B41 B58", true, "|||Nat|Ges"},
    {"Ges in P3, BLL moved to the literary field", "B00 B13 B26 B34 B41 B58 B52", "1234567", "DFM",
     "B00 B13 B26 B34 B41 B52", true, "|||Nat|"},
    {"literary field covered twice by Spr and the literary wpfl", "B00 B13 B21 B34 B42 B55",
     "12345-7", "DFM", "B00 B13 B21 B34 B42 B55", true, "|Spr||Nat|"},
    {"full choice, BLL cleared", "B00 B11 B23 B34 B46 B55 BLL", "1234567", "DFM",
     "B00 B11 B23 B34 B46", false, "||||"},
    {"Nat in P3 with Nat again in P5", "B24 B44 B52", "--3-5--", "---", "B24 B44 B52", true,
     "|||Nat|"},
    {"science field covered again by the science wpfl of P5", "B24 B45 B58", "--3-5--", "---",
     "B24 B45 B58", true, "|||Nat|"},
    {"Mat in P3 without Spr keeps too few core subjects", "B00 B23 B55", "---45-7", "D-M",
     "B00 B23 B55", true, "||||"},
    {"Ges in P3 with nothing else social", "B00 B26 B55", "---4-6-", "D--", "B00 B26 B55", true,
     "||||"},
    // Two foreign languages (Spr written and again in P5) are two core examinations: they
    // keep Deu or Mat replaceable whether the third core subject is chosen or not.
    {"Deu in P3 with Spr twice and no Mat", "B01 B20 B41 B52", "--34--7", "DF-", "B01 B20 B41 B52",
     true, "Deu||||"},
    {"Deu in P3 with Spr twice and Mat", "B01 B20 B41 B52 B13", "1-345-7", "DFM",
     "B01 B13 B20 B41 B52", true, "Deu||||"},
    {"Mat in P3 with Spr twice and no Deu", "B01 B23 B41 B55", "--345-7", "-FM", "B01 B23 B41 B55",
     true, "||Mat||"},
    {"Mat in P3 with Spr twice and Deu", "B01 B23 B41 B55 B10", "1-345-7", "DFM",
     "B01 B10 B23 B41 B55", true, "||Mat||"},
    // For Spr itself the other two core subjects must both be chosen; a second Spr in P5
    // does not stand in for the missing one.
    {"Spr in P3 with Spr again in P5 and Deu, no Mat", "B10 B21 B41 B52", "--34--7", "DF-",
     "B10 B21 B41 B52", true, "||||"},
    {"Spr in P3 with Spr again in P5, Deu and Mat", "B10 B21 B41 B52 B03", "1-345-7", "DFM",
     "B03 B10 B21 B41 B52", true, "|Spr|||"},
};

class EvaluationTable : public ::testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluationTable, ClicksGiveTheExpectedResult) {
    const EvaluationCase& c = GetParam();
    SCOPED_TRACE(std::string(c.what) + ": " + std::string(c.clicks));
    ChoiceMatrix m;
    // The result is that of the last click, so earlier clicks in a sequence matter only through
    // the choices they leave.
    const CheckResult r = clickAll(m, c.clicks);
    EXPECT_EQ(verdicts(r), c.rules);
    EXPECT_EQ(coreEmphasis(r), c.core);
    EXPECT_EQ(emphasisedCells(r), c.emphasised);
    // Checked apart from the texts, because "||||" is expected both when no BLL is assigned and
    // when it is assigned but nothing can be replaced.
    EXPECT_EQ(r.hintsRecomputed, c.hintsShown);
    EXPECT_EQ(hints(r.hintTexts), c.hints);
}

INSTANTIATE_TEST_SUITE_P(Clicks, EvaluationTable, ::testing::ValuesIn(kEvaluationCases),
                         clicksAsName<EvaluationCase>);

// ---------------------------------------------------------------------------------------
// What a choice lacks, in the year group reports' words

// One phrase per open rule, in rule order; a slot rule names only its empty slots; a choice
// without any examination is named as such, also when the BLL is assigned.
TEST(OpenRulesTest, OnePhrasePerOpenRule) {
    // B16 B23 B34 B47 shows several phrases at once: P1 is empty, no column from 0 to 2 is chosen,
    // and Mat is the one core examination. The phrases follow in rule order, joined by a
    // semicolon. B55 shows the exception, where one phrase replaces the list of open rules.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"B00 B11 B23 B34 B46", ""},
        {"", "keine Prüfungsfächer eingetragen"},
        {"B55", "keine Prüfungsfächer eingetragen"},
        {"B00 B11 B23 B34",
         "P5 fehlt; kein Fach des gesellschaftswissenschaftlichen Aufgabenfelds"},
        {"B00 B23 B34 B46", "P2 fehlt"},
        {"B00 B11 B23 B46", "P4 fehlt"},
        {"B16 B23 B34 B47",
         "P1 fehlt; kein Fach des literarisch-sprachlich-künstlerischen Aufgabenfelds; weniger "
         "als zwei Prüfungen in Deutsch, Fremdsprache oder Mathematik"},
        {"B00 B11",
         "P3 und P4 fehlen; P5 fehlt; kein Fach des mathematisch-naturwissenschaftlichen "
         "Aufgabenfelds; kein Fach des gesellschaftswissenschaftlichen Aufgabenfelds"},
        {"B46",
         "P1 und P2 fehlen; P3 und P4 fehlen; kein Fach des "
         "literarisch-sprachlich-künstlerischen Aufgabenfelds; kein Fach des "
         "mathematisch-naturwissenschaftlichen Aufgabenfelds; weniger als zwei Prüfungen "
         "in Deutsch, Fremdsprache oder Mathematik"},
    };
    for (const auto& [clicks, lacking] : cases) {
        ChoiceMatrix m;
        // Starts with text already in the string, so the test fails if the function replaces its
        // target instead of appending to it.
        std::string out = "offen: ";
        appendOpenRules(out, clickAll(m, clicks));
        EXPECT_EQ(out, "offen: " + std::string(lacking)) << clicks;
    }
    // Every rule has its phrase, and no two rules share one.
    std::set<std::string_view> phrases;
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        EXPECT_FALSE(openRulePhrase(rule).empty()) << rule;
        phrases.insert(openRulePhrase(rule));
    }
    // The set drops duplicates, so its size equals the number of rules only if the phrases all
    // differ.
    EXPECT_EQ(phrases.size(), kRuleCount);
}

}  // namespace
}  // namespace abitur
