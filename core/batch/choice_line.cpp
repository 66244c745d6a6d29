/*
 * Turns the choice cells of one table line into a Choice and, when that raises no problem, into
 * the model's verdicts. outcomeOf drives both steps: readChoice looks up the names and collects a
 * German sentence for each problem, and checkChoice replays a clean choice as selection commands
 * on a fresh matrix. The contradiction checks run before the replay because the matrix would
 * silently keep just one of two contradicting entries. The table of commands, built once, is the
 * only state kept between calls.
 */
#include "choice_line.h"

#include <algorithm>

#include "selection_commands.h"
#include "text_join.h"

namespace abitur::batch {

namespace {

// Every byte from 0x80 counts as a letter, so a cell holding just "Ä" passes without decoding its
// UTF-8. A cell such as "-" or "12" does not.
bool hasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

// Where the names that the reader knows are listed, for a message about a name it does not know.
constexpr std::string_view kKnownNames =
    "; die bekannten Namen zeigen „abiturwahl-jahrgang --namen“ und die Liste „Bekannte Namen“ "
    "der Seite.";

std::string unknownName(std::string_view column, std::string_view cell, bool field) {
    const std::string start = concat({"Spalte ", column, ": ", quoted(cell)});
    // A cell without a letter is taken as a filler for "nothing chosen": the answer is to leave it
    // empty, and no similar name is searched for.
    if (!hasLetter(cell)) {
        return start + (field ? " ist kein Aufgabenfeld; ohne BLL bleibt die Zelle leer."
                              : " ist kein Fach; eine noch nicht gewählte Prüfung bleibt leer.");
    }
    const UnknownName why = explainUnknownName(cell, field);
    const std::string_view unknown =
        field ? " ist weder ein Aufgabenfeld noch ein Fach" : " ist kein bekanntes Fach";
    // Each kind but unknown returns its own sentence. unknown leaves the switch for the last
    // return, the one that points to the lists of names.
    switch (why.kind) {
        case UnknownName::Kind::ambiguous:
            return concat({start, " kann ", why.name, " oder ", why.other,
                           " heißen; bitte das Fach ausschreiben."});
        case UnknownName::Kind::withoutColumn:
            // The comparison is exact: a cell spelled just like the name gets "ist", while an
            // abbreviation or another spelling is first resolved with "steht für".
            return concat({start,
                           cell == why.name ? " ist" : concat({" steht für ", why.name, ","}),
                           " ein Fach, für das das Fenster keine Spalte hat."});
        case UnknownName::Kind::slip:
            return concat({start, unknown, " (am nächsten kommt ", quoted(why.name), ")."});
        case UnknownName::Kind::unknown:
            break;
    }
    return concat({start, unknown, kKnownNames});
}

// Some of the slots P1 to P5, in order.
using Slots = std::vector<std::size_t>;

// "P1 und in P3", "P1, P3 und in P5"
std::string slotList(const Slots& slots) {
    std::string list;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The text goes before each slot but the first: for slots 0, 2 and 4 it adds "", ", " and
        // " und in ". The "in" before the first slot comes from the caller's sentence.
        list += i == 0 ? "" : i + 1 == slots.size() ? " und in " : ", ";
        list += slotName(slots[i]);
    }
    return list;
}

// The slots among the first `count` whose subject lies in the column.
Slots slotsWith(const Choice& choice, int32_t column, std::size_t count) {
    Slots slots;
    for (std::size_t s = 0; s < count; ++s) {
        // A slot that is empty or whose name was not recognised holds nullptr and is passed over.
        if (choice.subjects[s] != nullptr && choice.subjects[s]->column == column) {
            slots.push_back(s);
        }
    }
    return slots;
}

// Deutsch, Mathematik and Geschichte: in one of P1 to P5 at most.
void checkOnce(const Choice& choice, std::vector<std::string>& problems) {
    // Each column is judged on its own, so P1 and P2 sharing one column and P3 and P4 another give
    // two sentences.
    for (int32_t column : {Deu, Mat, Ges}) {
        const auto slots = slotsWith(choice, column, kExamSlots);
        if (slots.size() > 1) {
            problems.push_back(
                concat({choice.subjects[slots[0]]->name, " steht in ", slotList(slots),
                        "; es kann nur in einer Prüfung vorkommen."}));
        }
    }
}

// A foreign language and a science: in one written slot at most.
void checkWrittenOnce(const Choice& choice, std::vector<std::string>& problems) {
    constexpr std::pair<int32_t, std::string_view> kKinds[] = {{Spr, "Fremdsprachen"},
                                                               {Nat, "Naturwissenschaften"}};
    // Indexed by the number of slots found, which is 2 to 4 here: one slot is no problem, and only
    // the four written ones are searched. The first two entries just fill the places below.
    constexpr std::string_view kNumbers[] = {"", "", "zwei", "drei", "vier"};
    for (const auto& [column, kind] : kKinds) {
        // Leaving out P5 allows one language written and another oral; the same one in both is
        // left to checkSameSubjectTwice.
        const auto slots = slotsWith(choice, column, kExamSlots - 1);
        if (slots.size() > 1) {
            std::string which;
            for (std::size_t s : slots) {
                which += concat(
                    {which.empty() ? "" : ", ", choice.subjects[s]->name, " in ", slotName(s)});
            }
            problems.push_back(concat({kNumbers[slots.size()], " schriftliche ", kind, " (", which,
                                       "); nur eine kann schriftlich geprüft werden."}));
        }
    }
}

// The same language or science written and again in P5: the window cannot see it, since it
// knows only "a foreign language" and "a natural science".
void checkSameSubjectTwice(const Choice& choice, std::vector<std::string>& problems) {
    const Subject* oral = choice.subjects[P5];
    // Deutsch, Mathematik and Geschichte are already covered by checkOnce over all five slots, so
    // reporting them here would double the sentence.
    if (oral == nullptr || oral->anyOfItsKind || (oral->column != Spr && oral->column != Nat)) {
        return;
    }
    for (std::size_t s = 0; s < kExamSlots - 1; ++s) {
        // This compares pointers, so two spellings of a subject match only because findSubject
        // leads both to the same Subject.
        if (choice.subjects[s] == oral) {
            problems.push_back(concat({oral->name, " steht in ", slotList({s, P5}),
                                       "; kein Fach wird zweimal geprüft."}));
        }
    }
}

// The button of each choice cell, by row and column; nullptr where there is none.
using CommandTable = std::array<std::array<const SelectionCommand*, kMatrixColumns>, kSlotCount>;

const SelectionCommand& commandOf(int32_t row, int32_t column) {
    static const CommandTable table = [] {
        CommandTable t{};
        // Iterating by reference makes the stored pointers refer to kSelectionCommands itself.
        // Pairs that no command names keep the nullptr from t{}.
        for (const SelectionCommand& command : kSelectionCommands) {
            t[std::size_t(command.row)][std::size_t(command.column)] = &command;
        }
        return t;
    }();
    // The entry is not tested for nullptr, so callers must pass a row and column that have a
    // command.
    return *table[std::size_t(row)][std::size_t(column)];
}

}  // namespace

std::optional<Choice> readChoice(const ChoiceCells& cells, std::vector<std::string>& problems) {
    // The caller's list may already hold sentences, so success means that it did not grow, not
    // that it is empty.
    const std::size_t before = problems.size();
    Choice choice;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        const std::string_view cell = trimmed(cells.slots[s]);
        if (cell.empty()) {
            continue;
        }
        choice.subjects[s] = findSubject(cell);
        if (choice.subjects[s] == nullptr) {
            problems.push_back(unknownName(slotName(s), cell, false));
        } else if (oralOnly(*choice.subjects[s]) && s != P5) {
            problems.push_back(concat({"Spalte ", slotName(s), ": ", choice.subjects[s]->name,
                                       " wird nur mündlich in P5 geprüft."}));
        }
    }
    if (const std::string_view bll = trimmed(cells.bll); !bll.empty()) {
        choice.bll = findField(bll);
        if (!choice.bll) {
            problems.push_back(unknownName("BLL", bll, true));
        }
    }
    // Among the subjects that are known, also when others are not.
    checkOnce(choice, problems);
    checkWrittenOnce(choice, problems);
    checkSameSubjectTwice(choice, problems);
    return problems.size() == before ? std::optional(choice) : std::nullopt;
}

CheckResult checkChoice(const Choice& choice) {
    ChoiceMatrix matrix;
    resetChoices(matrix);
    // The slot index doubles as the matrix row, so P1 to P5 must stay rows 0 to 4.
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        if (choice.subjects[s] != nullptr) {
            runSelectionCommand(matrix, commandOf(int32_t(s), choice.subjects[s]->column));
        }
    }
    if (choice.bll) {
        runSelectionCommand(matrix, commandOf(BLL, bllColumn(*choice.bll)));
    }
    return evaluateChoices(matrix);
}

// With problems, result stays as default-made and says nothing about the choice; look at problems
// first.
ChoiceOutcome outcomeOf(const ChoiceCells& cells) {
    ChoiceOutcome outcome;
    if (const std::optional<Choice> read = readChoice(cells, outcome.problems)) {
        outcome.result = checkChoice(*read);
    }
    return outcome;
}

}  // namespace abitur::batch
