#include "rule_names.h"

#include <array>

namespace abitur {

namespace {

// The core subjects by name, as the rule on them lists them: "Deutsch, Fremdsprache oder
// Mathematik".
std::string coreSubjects() {
    const auto core = [](std::size_t i) {
        return std::string(spokenColumnName(SubjectColumn(kCoreColumns[i])));
    };
    return core(0) + ", " + core(1) + " oder " + core(2);
}

// The rules in the order of kRuleVerdicts: the three slot rules (kSlotKinds), one per field, and
// the core subjects' rule, which names them.
const std::array<std::string, kRuleCount>& ruleNames() {
    static const std::array<std::string, kRuleCount> made = [] {
        const auto field = [](ExamField f) {
            return std::string(spokenFieldName(f, true)) + " abgedeckt";
        };
        return std::array<std::string, kRuleCount>{
            std::string(kSlotKinds[0].rule),
            std::string(kSlotKinds[1].rule),
            std::string(kSlotKinds[2].rule),
            field(ExamField::literaryField),
            field(ExamField::scienceField),
            field(ExamField::socialField),
            "Mindestens zwei Prüfungen in " + coreSubjects(),
        };
    }();
    return made;
}

// What each rule lacks while it is not met, in the order of ruleNames: the slot rules name their
// slots, a field rule its field in the genitive, the core subjects' rule them.
const std::array<std::string, kRuleCount>& openRulePhrases() {
    static const std::array<std::string, kRuleCount> made = [] {
        const auto slots = [](const SlotKind& kind) {
            return slotsMissing(slotsOf(kind), kind.count);
        };
        const auto field = [](ExamField f) {
            return "kein Fach des " + std::string(kFieldNames[std::size_t(f)].longNames[0]) +
                   "en Aufgabenfelds";
        };
        return std::array<std::string, kRuleCount>{
            slots(kSlotKinds[0]),
            slots(kSlotKinds[1]),
            slots(kSlotKinds[2]),
            field(ExamField::literaryField),
            field(ExamField::scienceField),
            field(ExamField::socialField),
            "weniger als zwei Prüfungen in " + coreSubjects(),
        };
    }();
    return made;
}

}  // namespace

std::string_view ruleName(std::size_t rule) {
    return ruleNames().at(rule);
}

std::string_view openRulePhrase(std::size_t rule) {
    return openRulePhrases().at(rule);
}

std::string slotsMissing(std::string_view slots, std::size_t count) {
    return std::string(slots) + (count > 1 ? " fehlen" : " fehlt");
}

}  // namespace abitur
