#include "accessible_names.h"

#include <array>
#include <string>
#include <utility>

#include "choice_matrix.h"
#include "verdict_announcement.h"

namespace abitur {

namespace {

// The subject of each column of the choice grid, as the slot rows P1 to P5 offer it.
constexpr std::array<const char*, 8> kSubjects{
    "Deutsch",
    "Fremdsprache",
    "Wahlpflichtfach Musik oder Kunst",
    "Mathematik",
    "Naturwissenschaft",
    "Wahlpflichtfach Informatik",
    "Geschichte",
    "Wahlpflichtfach Geografie, Sozialkunde, Ethik, Religion, Psychologie, Rechtskunde oder "
    "Wirtschaftslehre",
};

// The special learning achievement's buttons name their field (columns 2, 5, 8).
constexpr std::array<const char*, 3> kFields{
    "literarisch-sprachlich-künstlerisches Aufgabenfeld",
    "mathematisch-naturwissenschaftliches Aufgabenfeld",
    "gesellschaftswissenschaftliches Aufgabenfeld",
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string buttonName(std::string_view name) {
    if (name == "BLL") {
        return "Besondere Lernleistung löschen";
    }
    if (name.size() != 3 || !isDigit(name[1]) || !isDigit(name[2])) {
        return {};
    }
    const int row = name[1] - '0';
    const int column = name[2] - '0';
    if (row <= 4 && column < int(kSubjects.size())) {
        return "P" + std::to_string(row + 1) + ": " + kSubjects[std::size_t(column)];
    }
    if (row == 5) {
        return std::string("Besondere Lernleistung: ") + kFields[std::size_t(fieldOf(column))];
    }
    return {};  // the hint buttons follow their captions; the core subjects are their captions
}

// The bands and boxes by what they hold.
constexpr std::pair<std::string_view, std::string_view> kPanels[] = {
    {"Panel2", "P1 und P2: schriftliche Prüfungen auf erhöhtem Anforderungsniveau"},
    {"Panel3", "P3 und P4: schriftliche Prüfungen auf grundlegendem Anforderungsniveau"},
    {"Panel4", "P5: mündliche Prüfung auf grundlegendem Anforderungsniveau"},
    {"Panel7", "Literarisch-sprachlich-künstlerisches Aufgabenfeld"},
    {"Panel5", "Mathematisch-naturwissenschaftliches Aufgabenfeld"},
    {"Panel8", "Gesellschaftswissenschaftliches Aufgabenfeld"},
    {"Panel6", "Besondere Lernleistung"},
    {"Panel9", "Verbindliche Prüfungsfächer"},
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
    const int number = std::stoi(std::string(name.substr(3)));
    const bool met = number % 2 == 0;
    return std::string(view::ruleName(std::size_t(number - 1) / 2)) +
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
    for (const auto& [name, text] : kPanels) {
        if (name == panel) {
            return text;
        }
    }
    return {};
}

std::string_view hintAccessibleName(int column, bool shown) {
    // Made once, so that a refresh hands out the same texts without building them again.
    static const auto names = [] {
        std::array<std::array<std::string, kSubjects.size()>, 2> made;
        for (std::size_t i = 0; i < kSubjects.size(); ++i) {
            made[0][i] = std::string("BLL kann ") + kSubjects[i] + " nicht ersetzen";
            made[1][i] = std::string("BLL kann ") + kSubjects[i] + " ersetzen";
        }
        return made;
    }();
    return names[shown ? 1 : 0][std::size_t(column)];
}

}  // namespace abitur
