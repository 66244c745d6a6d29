/*
 * Turns the names of layout records into German phrases for screen readers. The digits in a
 * button's name give its slot and subject, and the number in a picture's name gives its rule and
 * verdict. Panels are looked up by name and hints by column. Those two functions return only
 * views, so the texts they compose are built on the first call and kept in statics.
 */
#include "accessible_names.h"

#include <array>
#include <string>
#include <utility>

#include "choice_matrix.h"
#include "exam_names.h"
#include "rule_names.h"

namespace abitur {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string buttonName(std::string_view name) {
    if (name == "BLL") {
        return "Besondere Lernleistung löschen";
    }
    // The length is tested first because name[1] and name[2] are read right after it; a name of
    // another shape stays without a text.
    if (name.size() != 3 || !isDigit(name[1]) || !isDigit(name[2])) {
        return {};
    }
    // "B34" gives row 3 and column 4, so the text starts with "P4: " and goes on with the spoken
    // name of column 4.
    const int row = name[1] - '0';
    const int column = name[2] - '0';
    if (row <= P5 && column < bllSocial) {
        return "P" + std::to_string(row + 1) + ": " +
               std::string(spokenColumnName(SubjectColumn(column)));
    }
    // In this row the column stands for a whole field, not one subject, so fieldOf picks the name:
    // "B52" asks for the field of column 2.
    if (row == BLL) {
        return "Besondere Lernleistung: " + std::string(spokenFieldName(fieldOf(column), false));
    }
    return {};  // the hint buttons follow their captions; the core subjects are their captions
}

// The bands and boxes by what they hold: the slots' bands by their kind of exam (kSlotKinds, in
// order), the others by name; the field columns by their field's name.
constexpr std::string_view kSlotPanels[] = {"Panel2", "Panel3", "Panel4"};
constexpr std::pair<std::string_view, std::string_view> kPanels[] = {
    {"Panel6", "Besondere Lernleistung"},
    {"Panel9", "Verbindliche Prüfungsfächer"},
};
constexpr std::pair<std::string_view, ExamField> kFieldPanels[] = {
    {"Panel7", ExamField::literaryField},
    {"Panel5", ExamField::scienceField},
    {"Panel8", ExamField::socialField},
};

std::string pictureName(std::string_view name) {
    if (name == "Image1") {
        return "Logo";
    }
    if (name == "Image2") {
        return "Ende: Programm schließen";
    }
    if (name.substr(0, 3) != "IMG") {
        return {};
    }
    // Digits must follow "IMG", since std::stoi throws when it finds none.
    const int number = std::stoi(std::string(name.substr(3)));
    // Each rule has two pictures, the odd number for not met and the even one for met. IMG7 and
    // IMG8 both give rule 3, as 6 / 2 and 7 / 2 are 3.
    const bool met = number % 2 == 0;
    return std::string(ruleName(std::size_t(number - 1) / 2)) +
           (met ? ": erfüllt" : ": nicht erfüllt");
}

}  // namespace

std::string accessibleName(const layout::LayoutRecord& record) {
    switch (record.kind) {
        case layout::Kind::button:
            return buttonName(record.name);
        case layout::Kind::picture:
            return pictureName(record.name);
        default:
            return {};
    }
}

std::string_view panelAccessibleName(std::string_view panel) {
    static const std::array<std::string, kSlotKinds.size()> slotBands = [] {
        std::array<std::string, kSlotKinds.size()> names;
        for (std::size_t k = 0; k < names.size(); ++k) {
            names[k] = slotsOf(kSlotKinds[k]) + ": " + std::string(kSlotKinds[k].spoken);
        }
        return names;
    }();
    // One index serves both arrays, so kSlotPanels must keep the order and the length of
    // kSlotKinds.
    for (std::size_t k = 0; k < slotBands.size(); ++k) {
        if (kSlotPanels[k] == panel) {
            return slotBands[k];
        }
    }
    for (const auto& [name, text] : kPanels) {
        if (name == panel) {
            return text;
        }
    }
    for (const auto& [name, field] : kFieldPanels) {
        if (name == panel) {
            return spokenFieldName(field, true);
        }
    }
    return {};
}

std::string_view hintAccessibleName(int column, bool shown) {
    // Made once, so that a refresh hands out the same texts without building them again.
    static const auto names = [] {
        // Every column below bllSocial gets both texts, so the column is the index itself and need
        // not be mapped through kHintColumns.
        std::array<std::array<std::string, bllSocial>, 2> made;
        for (int32_t i = 0; i < bllSocial; ++i) {
            const std::string subject(spokenColumnName(SubjectColumn(i)));
            made[0][std::size_t(i)] = "BLL kann " + subject + " nicht ersetzen";
            made[1][std::size_t(i)] = "BLL kann " + subject + " ersetzen";
        }
        return made;
    }();
    return names[shown ? 1 : 0][std::size_t(column)];
}

}  // namespace abitur
