#include "exam_names.h"

#include <algorithm>
#include <string>

#include "rule_evaluation.h"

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

// The wpfl columns as screen readers hear them: the choice of subjects that each stands for
// (both religions under one word).
constexpr std::string_view kWpflLiterary = "Wahlpflichtfach Musik oder Kunst";
constexpr std::string_view kWpflScience = "Wahlpflichtfach Informatik";
constexpr std::string_view kWpflSocial =
    "Wahlpflichtfach Geografie, Sozialkunde, Ethik, Religion, Psychologie, Rechtskunde oder "
    "Wirtschaftslehre";

// The first subject of each column up to wpflSocial, found once.
const Subject& columnSubject(SubjectColumn column) {
    static const std::array<const Subject*, wpflSocial + 1> found = [] {
        std::array<const Subject*, wpflSocial + 1> first{};
        for (auto s = kSubjects.rbegin(); s != kSubjects.rend(); ++s) {
            first[std::size_t(s->column)] = &*s;
        }
        return first;
    }();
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

// The core subjects by name, as the rule on them lists them: "Deutsch, Fremdsprache oder
// Mathematik".
std::string coreSubjects() {
    const auto core = [](std::size_t i) {
        return std::string(columnSubject(SubjectColumn(kCoreColumns[i])).name);
    };
    return core(0) + ", " + core(1) + " oder " + core(2);
}

// The rules in the order of kRuleVerdicts: the three slot rules, one per field, and the core
// subjects' rule, which names them.
const std::array<std::string, kRuleCount>& ruleNames() {
    static const std::array<std::string, kRuleCount> made = [] {
        const auto field = [](ExamField f) {
            return std::string(spokenFieldName(f, true)) + " abgedeckt";
        };
        return std::array<std::string, kRuleCount>{
            "Beide Prüfungen auf erhöhtem Niveau gewählt",
            "Beide schriftlichen Prüfungen auf grundlegendem Niveau gewählt",
            "Mündliche Prüfung gewählt",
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
        const auto field = [](ExamField f) {
            return "kein Fach des " + std::string(kFieldNames[std::size_t(f)].longNames[0]) +
                   "en Aufgabenfelds";
        };
        return std::array<std::string, kRuleCount>{
            "P1 und P2 fehlen",
            "P3 und P4 fehlen",
            "P5 fehlt",
            field(ExamField::literaryField),
            field(ExamField::scienceField),
            field(ExamField::socialField),
            "weniger als zwei Prüfungen in " + coreSubjects(),
        };
    }();
    return made;
}

}  // namespace

std::string_view spokenColumnName(SubjectColumn column) {
    switch (column) {
        case wpflLiterary:
            return kWpflLiterary;
        case wpflScience:
            return kWpflScience;
        case wpflSocial:
            return kWpflSocial;
        default:
            return columnSubject(column).name;
    }
}

std::string_view shortColumnName(SubjectColumn column) {
    const std::string_view others = columnSubject(column).otherNames;
    return others.substr(0, others.find(','));
}

std::vector<std::string_view> otherNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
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

std::string_view ruleName(std::size_t rule) {
    return ruleNames().at(rule);
}

std::string_view openRulePhrase(std::size_t rule) {
    return openRulePhrases().at(rule);
}

}  // namespace abitur
