// The reader against the window over the whole state space. Every choice that clicks can reach
// is written as a line of a table, by names that vary over every accepted spelling, and read
// back: it must be checked, with exactly the evaluation the clicks gave and the hint texts the
// window shows for it. And every line of five subjects and a BLL that could be written (one
// subject name per column) is read: it is checked exactly when the window could hold it, and
// then agrees with the slot-by-slot formulation of the rules (model_reference.h).
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "name_lookup.h"
#include "batch_test_support.h"
#include "display_state.h"
#include "model_reference.h"
#include "model_test_support.h"

namespace abitur::batch {
namespace {

// An accepted spelling of a subject.
struct Spelling {
    const Subject* subject;
    std::string_view name;
};

// Every spelling of the subjects of the column.
std::vector<Spelling> spellingsOf(int32_t column) {
    std::vector<Spelling> spellings;
    for (const Subject& subject : kSubjects) {
        if (subject.column != column) {
            continue;
        }
        spellings.push_back({&subject, subject.name});
        for (std::string_view other : otherNames(subject)) {
            spellings.push_back({&subject, other});
        }
    }
    return spellings;
}

// Every way to name a field in the BLL column: its names, long ones also as an adjective before
// "Aufgabenfeld", and the names of its subjects.
std::vector<std::string> fieldSpellings(ExamField field) {
    std::vector<std::string> spellings;
    for (const FieldNames& names : kFieldNames) {
        for (std::string_view name : names.longNames) {
            if (names.field == field && !name.empty()) {
                spellings.emplace_back(name);
                spellings.push_back(std::string(name) + "es Aufgabenfeld");
            }
        }
        for (std::string_view name : names.shortNames) {
            if (names.field == field && !name.empty()) {
                spellings.emplace_back(name);
            }
        }
    }
    for (int32_t column = firstColumn(field); column < firstColumn(field) + 3; ++column) {
        for (const Spelling& s : spellingsOf(column)) {
            spellings.emplace_back(s.name);
        }
    }
    return spellings;
}

// The line of the choice, the n-th of its kind: each slot's subject by the next spelling in turn,
// P5 never by the same language or science as a written slot (that would be the same subject
// twice, which the window cannot see).
std::string lineOf(const reference::Filling& filling, std::size_t n) {
    std::string line = std::to_string(n);
    std::vector<const Subject*> written;
    for (int32_t slot = P1; slot <= P5; ++slot) {
        line += ';';
        if (filling[slot] == reference::kNoChoice) {
            continue;
        }
        const std::vector<Spelling> spellings = spellingsOf(filling[slot]);
        std::size_t pick = n + std::size_t(slot);
        while (slot == P5 && !spellings[pick % spellings.size()].subject->anyOfItsKind &&
               std::count(written.begin(), written.end(),
                          spellings[pick % spellings.size()].subject)) {
            ++pick;
        }
        line += spellings[pick % spellings.size()].name;
        written.push_back(spellings[pick % spellings.size()].subject);
    }
    line += ';';
    if (filling[BLL] != reference::kNoChoice) {
        const std::vector<std::string> spellings = fieldSpellings(fieldOf(filling[BLL]));
        line += spellings[n % spellings.size()];
    }
    return line + "\n";
}

// Every choice reachable by clicks from the empty one, with the evaluation of its last click.
std::vector<std::pair<ChoiceMatrix, CheckResult>> reachableChoices() {
    std::map<std::string, ChoiceMatrix> seen;
    std::vector<std::pair<ChoiceMatrix, CheckResult>> reached;
    ChoiceMatrix start;
    const CheckResult empty = abitur::test::clickAll(start, "");
    seen.emplace(abitur::test::choiceCells(start), start);
    reached.emplace_back(start, empty);
    std::deque<ChoiceMatrix> queue{start};
    while (!queue.empty()) {
        const ChoiceMatrix state = queue.front();
        queue.pop_front();
        for (const SelectionCommand& command : kSelectionCommands) {
            ChoiceMatrix next = state;
            const CheckResult result = abitur::test::click(next, command.button);
            if (seen.emplace(abitur::test::choiceCells(next), next).second) {
                reached.emplace_back(next, result);
                queue.push_back(next);
            }
        }
    }
    return reached;
}

TEST(YearGroupAgainstWindowTest, EveryReachableChoiceReadsAsTheWindowEvaluatesIt) {
    const auto reached = reachableChoices();
    ASSERT_EQ(reached.size(), 14532u);
    std::string table = "Nr;P1;P2;P3;P4;P5;BLL\n";
    for (std::size_t n = 0; n < reached.size(); ++n) {
        table += lineOf(reference::fillingOf(reached[n].first), n);
    }
    const test::ReadTable read = test::readTable(table);
    ASSERT_TRUE(read.readable) << read.error;
    ASSERT_EQ(read.pupils.size(), reached.size());
    for (std::size_t n = 0; n < reached.size(); ++n) {
        const test::ReadPupil& pupil = read.pupils[n];
        const CheckResult& clicked = reached[n].second;
        const std::string where = abitur::test::choiceCells(reached[n].first) + " as line " +
                                  std::to_string(pupil.line) + ": " + pupil.cells[1] + ";" +
                                  pupil.cells[2] + ";" + pupil.cells[3] + ";" + pupil.cells[4] +
                                  ";" + pupil.cells[5] + ";" + pupil.cells[6];
        ASSERT_EQ(pupil.error, "") << where;
        ASSERT_EQ(abitur::test::describe(pupil.result), abitur::test::describe(clicked)) << where;
        ASSERT_TRUE(pupil.result == clicked) << where;
        // The hints are the captions the window shows, joined.
        std::string shown;
        for (const view::HintFace& hint : view::displayState(clicked).hints) {
            if (clicked.hintsRecomputed && !hint.caption.empty()) {
                shown += (shown.empty() ? "" : ", ") + std::string(hint.caption);
            }
        }
        ASSERT_EQ(test::hintList(pupil.result), shown) << where;
    }
}

TEST(YearGroupAgainstWindowTest, ALineIsCheckedExactlyWhenTheWindowCouldHoldIt) {
    // One name per column; in P5 another language and science than in the written slots.
    constexpr std::string_view kWritten[] = {"Deutsch",  "Englisch",   "Musik",      "Mathematik",
                                             "Biologie", "Informatik", "Geschichte", "Ethik"};
    constexpr std::string_view kOral[] = {"Deutsch", "Latein", "Kunst", "Mathe",
                                          "Chemie",  "Inf",    "Ges",   "Psychologie"};
    constexpr std::string_view kFields[] = {"", "LSK", "MN", "GW"};
    std::vector<reference::Filling> fillings;
    std::string table = "P1;P2;P3;P4;P5;BLL\n";
    reference::Filling f;
    for (int32_t key = 0; key < 9 * 9 * 9 * 9 * 9 * 4; ++key) {
        int32_t rest = key;
        for (int32_t slot = P1; slot <= P5; ++slot, rest /= 9) {
            f[slot] = rest % 9 - 1;  // -1: none, else the column 0-7
            table += slot == P1 ? "" : ";";
            table += f[slot] < 0 ? "" : (slot == P5 ? kOral : kWritten)[f[slot]];
        }
        f[BLL] = rest == 0 ? reference::kNoChoice : bllColumn(ExamField(rest - 1));
        table += ";" + std::string(kFields[rest]) + "\n";
        fillings.push_back(f);
    }
    const test::ReadTable read = test::readTable(table);
    ASSERT_TRUE(read.readable) << read.error;
    ASSERT_EQ(read.pupils.size(), fillings.size() - 1) << "the empty line is no pupil";
    std::size_t checked = 0;
    for (std::size_t n = 1; n < fillings.size(); ++n) {
        const test::ReadPupil& pupil = read.pupils[n - 1];
        const ChoiceMatrix matrix = reference::matrixOf(fillings[n]);
        const std::string holdable = reference::brokenChoiceInvariant(matrix);
        const std::string where = abitur::test::choiceCells(matrix) + ": " + pupil.error;
        ASSERT_EQ(pupil.error.empty(), holdable.empty()) << where << " / " << holdable;
        if (holdable.empty()) {
            ASSERT_TRUE(pupil.result == reference::expectedResult(fillings[n])) << where;
            ++checked;
        }
    }
    EXPECT_EQ(checked + 1, 14532u) << "every reachable choice but the empty line";
}

}  // namespace
}  // namespace abitur::batch
