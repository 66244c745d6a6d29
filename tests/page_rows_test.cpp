// The rows as the page's scripts receive them: the description names every column by its role,
// in the order of each row's fields, so that the scripts find a column by its role alone; the
// file's cells are shown as the readable report shows them, and the heads arrive as JSON strings.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "batch_test_support.h"
#include "jahrgang_rows.h"

namespace abitur::web::jahrgang {
namespace {

// The values of a member of every column of the description, in order ("" where it has none).
std::vector<std::string> members(const std::string& json, const std::string& name) {
    std::vector<std::string> values;
    // This finds only flat objects whose first key is "role": "[^{}]*" stops at a brace. The
    // leading "statuses" object is therefore skipped, and a column that held a nested object would
    // not be matched.
    const std::regex column(R"x(\{"role":[^{}]*\})x");
    // Group 1 is the whole value and group 2 the text between the quotes, with its escapes left as
    // they stand in the JSON. A number matches group 1 alone, so group 2 tells the two kinds
    // apart.
    const std::regex member("\"" + name + R"x(":("((?:[^"\\]|\\.)*)"|\d+))x");
    for (auto at = std::sregex_iterator(json.begin(), json.end(), column);
         at != std::sregex_iterator(); ++at) {
        std::smatch found;
        const std::string text = at->str();
        // A column without the member still adds an entry, so one index means the same column in
        // every list made from this description.
        values.push_back(std::regex_search(text, found, member)
                             ? (found[2].matched ? found[2].str() : found[1].str())
                             : "");
    }
    return values;
}

// Each field is closed by a NUL, so empty fields are kept and bytes after the last NUL would be
// dropped: "a\0\0" gives "a" and "".
std::vector<std::string> fieldsOf(const std::string& bytes) {
    std::vector<std::string> fields;
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos;
         start = end + 1) {
        fields.push_back(bytes.substr(start, end - start));
    }
    return fields;
}

TEST(PageRowsTest, EachFieldOfARowIsTheColumnTheDescriptionNamesThere) {
    const batch::test::ReadTable table = batch::test::readTable(
        "Nr;Name;\"Bemerkung \"\"intern\"\"\";P1;P2;P3;P4;P5;BLL\n"
        "7;Koch;\"krank,\r\nab Mai\";Deu;Spr;Mat;Nat;Ges;MN\n"
        "8;Ott;;Deu;Englich;;;;\n");
    ASSERT_TRUE(table.header) << table.error;
    const batch::RowDescription row(*table.header);
    const std::string json = descriptionJson(row);
    EXPECT_TRUE(json.starts_with(R"({"statuses":{"met":"ok","open":"open","error":"error"},)"))
        << json;
    const std::vector<std::string> roles = members(json, "role");
    const std::vector<std::string> expected{
        "status",  "identifying", "identifying", "carried", "choice",  "choice",  "choice",
        "choice",  "choice",      "choice",      "result",  "verdict", "verdict", "verdict",
        "verdict", "verdict",     "verdict",     "verdict", "hint",    "error"};
    EXPECT_EQ(roles, expected);
    const std::vector<std::string> heads = members(json, "head");
    EXPECT_EQ(heads[3], R"(Bemerkung \"intern\")") << "a quote in a head escaped";
    EXPECT_EQ(members(json, "identity")[1], "number");
    EXPECT_EQ(members(json, "identity")[2], "name");
    // Indexes here count from the status column at 0: the choices are 4 to 9, the result is 10 and
    // the verdicts are 11 to 17.
    EXPECT_EQ(members(json, "slot")[9], "BLL");
    EXPECT_EQ(members(json, "rule")[11], "1");
    EXPECT_EQ(members(json, "rule")[17], "7");

    std::string bytes;
    for (const batch::test::ReadPupil& pupil : table.pupils) {
        std::vector<std::string_view> cells(pupil.cells.begin(), pupil.cells.end());
        batch::Pupil read;
        read.cells = cells;
        read.error = pupil.error;
        read.problems = pupil.problems;
        read.result = pupil.result;
        read.choice = pupil.choice;
        appendRowFields(bytes, row, read);
    }
    const std::vector<std::string> fields = fieldsOf(bytes);
    // The lookup below indexes without a bounds check, so the count has to hold first: two pupils
    // of 20 fields each.
    ASSERT_EQ(fields.size(), 2 * roles.size());
    const auto at = [&](std::size_t pupil, std::string_view role, std::size_t nth = 0) {
        for (std::size_t c = 0; c < roles.size(); ++c) {
            // The counter goes down only on columns of the wanted role, because && skips it
            // otherwise. For the verdict with nth 6 the loop passes columns 11 to 16 and stops at
            // 17; the second pupil's fields start at 20.
            if (roles[c] == role && nth-- == 0) {
                return fields[pupil * roles.size() + c];
            }
        }
        return std::string("?");
    };
    EXPECT_EQ(at(0, "status"), "ok");
    EXPECT_EQ(at(0, "carried"), "krank, ab Mai") << "a line break shown as a blank";
    EXPECT_EQ(at(0, "result"), "alle Regeln erfüllt");
    EXPECT_EQ(at(0, "verdict", 6), "ja");
    EXPECT_EQ(at(0, "hint"), "Mathematik (P3) oder Naturwissenschaft (P4)");
    EXPECT_EQ(at(1, "status"), "error");
    EXPECT_EQ(at(1, "identifying", 1), "Ott");
    EXPECT_EQ(at(1, "verdict"), "");
    // The line number counts lines of the file, including the break inside the quoted cell, not
    // pupils.
    EXPECT_TRUE(at(1, "error").starts_with("Zeile 4, Spalte P2: „Englich“")) << at(1, "error");
}

}  // namespace
}  // namespace abitur::web::jahrgang
