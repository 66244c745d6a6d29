/*
 * Holds the tables of German names and makes from them the texts for speech, hints and messages.
 * The order of the tables carries meaning: the first subject of a column speaks for that column,
 * the first of its other names is its short name, and the fields stand in the order of ExamField.
 * The spoken names are built on first use and kept in function-local statics, so the views handed
 * out stay valid while the program runs.
 */
#include "exam_names.h"

#include <algorithm>
#include <string>
#include <vector>

namespace abitur {

// The window's columns: its wpfl subjects are labelled "Mus/Kun" (wpflLiterary), "Inf"
// (wpflScience) and "Geo/Soz/Eth EvR/Psy/Rkd/Wil" (wpflSocial). The foreign languages are those
// of the state's upper schools.
const std::array<Subject, kSubjectCount> kSubjects{{
    {"Deutsch", Deu, "Deu, De, Dt, D"},
    {"Fremdsprache", Spr, "Spr", true},
    {"Englisch", Spr, "En, Eng, E"},
    {"Französisch", Spr, "Fr, Frz, Fra, Franz, F"},
    {"Latein", Spr, "La, Lat, L"},
    {"Russisch", Spr, "Ru, Rus"},
    {"Spanisch", Spr, "Spa"},
    {"Altgriechisch", Spr, "Griechisch, Gr, Grc"},
    {"Musik", wpflLiterary, "Mu, Mus"},
    {"Kunst", wpflLiterary, "Ku, Kun, Kunsterziehung"},
    {"Mathematik", Mat, "Mat, Ma, Mathe, M"},
    {"Naturwissenschaft", Nat, "Nat", true},
    {"Biologie", Nat, "Bi, Bio"},
    {"Chemie", Nat, "Ch, Che"},
    {"Physik", Nat, "Ph, Phy"},
    {"Informatik", wpflScience, "Inf, If, In"},
    {"Geschichte", Ges, "Ges, Ge, Gesch"},
    {"Geografie", wpflSocial, "Geographie, Geo, Gg, Erdkunde, Ek"},
    {"Sozialkunde", wpflSocial, "Soz, Sk"},
    {"Ethik", wpflSocial, "Eth, Et"},
    {"Religion", wpflSocial, "Re, Rel, Religionslehre"},
    {"Evangelische Religion", wpflSocial,
     "EvR, ER, ReE, Ev. Religion, Evang. Religion, Ev. Religionslehre, Evang. Religionslehre, "
     "Evangelische Religionslehre, Evangelischer Religionsunterricht"},
    {"Katholische Religion", wpflSocial,
     "KaR, KR, ReK, Kath. Religion, Kath. Religionslehre, Katholische Religionslehre, "
     "Katholischer Religionsunterricht"},
    {"Psychologie", wpflSocial, "Psy, Ps"},
    {"Rechtskunde", wpflSocial, "Rkd, Rk"},
    {"Wirtschaftslehre", wpflSocial, "Wil, Wi, Wirtschaft"},
}};

// None of these may also stand in the lists of kSubjects: equal keys in the lookup table would
// leave it open which meaning is found.
const std::array<AmbiguousName, 4> kAmbiguousNames{{
    {"G", {"Geschichte", "Geografie"}},
    {"Sp", {"Spanisch", "Sport"}},
    {"Gk", {"Altgriechisch", "Sozialkunde"}},
    {"R", {"Russisch", "Religion"}},
}};

const std::array<SubjectWithoutColumn, 4> kSubjectsWithoutColumn{{
    {"Sport", "Spo"},
    {"Darstellendes Spiel", "DS, DSp"},
    {"Philosophie", "Phil, Philo"},
    {"Astronomie", "Ast, Astro"},
}};

// spokenFields and spokenFieldName index this by the value of ExamField, so the rows must keep its
// order. The second places of the social field stay empty, and readers have to skip them.
const std::array<FieldNames, 3> kFieldNames{{
    {ExamField::literaryField,
     {"literarisch-sprachlich-künstlerisch", "sprachlich-literarisch-künstlerisch"},
     {"LSK", "SLK"}},
    {ExamField::scienceField,
     {"mathematisch-naturwissenschaftlich", "mathematisch-naturwissenschaftlich-technisch"},
     {"MN", "MNT"}},
    {ExamField::socialField, {"gesellschaftswissenschaftlich"}, {"GW"}},
}};

namespace {

// A wpfl column as screen readers hear it: the choice of subjects that it stands for, each once
// ("Religion" also for the religions of a confession, whose names end with it): "Wahlpflichtfach
// Musik oder Kunst".
std::string wpflName(SubjectColumn column) {
    std::vector<std::string_view> names;
    for (const Subject& subject : kSubjects) {
        // Only names already taken are compared, so „Religion“ has to stand before both
        // confessions in kSubjects. The blank in front makes it match whole words only:
        // „Evangelische Religion“ ends with „ Religion“ and is left out.
        const bool under = std::any_of(names.begin(), names.end(), [&subject](std::string_view n) {
            return subject.name.ends_with(" " + std::string(n));
        });
        if (subject.column == column && !under) {
            names.push_back(subject.name);
        }
    }
    std::string spoken = "Wahlpflichtfach ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A single name gets no joint; with two, the second is also the last and gets „ oder “.
        spoken += i == 0 ? "" : i + 1 == names.size() ? " oder " : ", ";
        spoken += names[i];
    }
    return spoken;
}

// The first subject of each column up to wpflSocial, found once.
const Subject& columnSubject(SubjectColumn column) {
    static const std::array<const Subject*, wpflSocial + 1> found = [] {
        std::array<const Subject*, wpflSocial + 1> first{};
        // Running backwards lets the first subject of a column overwrite the later ones: Nat gets
        // Physik, Chemie, Biologie and at last Naturwissenschaft.
        for (auto s = kSubjects.rbegin(); s != kSubjects.rend(); ++s) {
            first[std::size_t(s->column)] = &*s;
        }
        return first;
    }();
    // Each of the columns 0 to 7 has a subject, so no pointer is null; bllSocial, 8, would lie
    // past the end.
    return *found[std::size_t(column)];
}

// Each field's name for the window's texts, in small and capital, made once.
struct SpokenField {
    std::string small;
    std::string capital;
};

const std::array<SpokenField, 3>& spokenFields() {
    static const std::array<SpokenField, 3> made = [] {
        std::array<SpokenField, 3> fields;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            fields[f].small = std::string(kFieldNames[f].longNames[0]) + "es Aufgabenfeld";
            fields[f].capital = fields[f].small;
            fields[f].capital[0] = char(fields[f].capital[0] - 'a' + 'A');  // ASCII first letter
        }
        return fields;
    }();
    return made;
}

}  // namespace

std::string_view spokenColumnName(SubjectColumn column) {
    static const std::array<std::string, 3> wpfl{wpflName(wpflLiterary), wpflName(wpflScience),
                                                 wpflName(wpflSocial)};
    switch (column) {
        case wpflLiterary:
            return wpfl[0];
        case wpflScience:
            return wpfl[1];
        case wpflSocial:
            return wpfl[2];
        default:
            return columnSubject(column).name;
    }
}

std::string_view shortColumnName(SubjectColumn column) {
    // Without a comma, find gives npos and substr takes the whole list. For Deu, „Deu, De, Dt, D“
    // is cut at 3, giving „Deu“.
    const std::string_view others = columnSubject(column).otherNames;
    return others.substr(0, others.find(','));
}

// The names are views into the list, so its text must outlive them.
std::vector<std::string_view> otherNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        // With „Ph, Phy“ the end is 2, and 2 + 2 bytes go; then find gives npos, which min turns
        // into 3, so that end + 2 cannot wrap around and the list ends empty.
        const std::size_t end = std::min(list.find(", "), list.size());
        names.push_back(list.substr(0, end));
        list.remove_prefix(std::min(end + 2, list.size()));
    }
    return names;
}

std::vector<std::string_view> otherNames(const Subject& subject) {
    return otherNames(subject.otherNames);
}

std::string_view spokenFieldName(ExamField field, bool capital) {
    const SpokenField& names = spokenFields()[std::size_t(field)];
    return capital ? names.capital : names.small;
}

std::string_view slotName(std::size_t slot) {
    static constexpr std::array<std::string_view, kExamSlots + 1> kNames{"P1", "P2", "P3",
                                                                         "P4", "P5", "BLL"};
    return kNames[slot];
}

// The first slot is named without looking at the count: {2, 2} gives „P3 und P4“, {4, 1} just
// „P5“.
std::string slotsOf(const SlotKind& kind) {
    std::string slots(slotName(kind.first));
    for (std::size_t s = kind.first + 1; s < kind.first + kind.count; ++s) {
        slots += " und ";
        slots += slotName(s);
    }
    return slots;
}

std::string quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

}  // namespace abitur
