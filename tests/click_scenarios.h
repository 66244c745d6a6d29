// Reads tests/data/click_scenarios.txt, the click scenarios that both editions' window tests run.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct ClickScenario {
    std::string clicks;                     // button names, separated by blanks
    std::map<std::string, int> emphasised;  // bold buttons with their pixel size
    std::vector<int> met;                   // rules whose thumbs-up shows (1-7)
    std::vector<std::string> hints;         // captions of B60, B61, B63, B64, B66
};

inline std::vector<std::string> clickScenarioFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '|');) {
        fields.push_back(field);
    }
    return fields;
}

// Precondition: the file exists and every line that is not a comment has four fields.
inline std::vector<ClickScenario> readClickScenarios(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<ClickScenario> scenarios;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> fields = clickScenarioFields(line);
        if (fields.size() != 4) {
            throw std::runtime_error("not four fields: " + line);
        }
        ClickScenario s;
        s.clicks = fields[0];
        std::istringstream bold(fields[1]);
        for (std::string entry; bold >> entry;) {
            const auto colon = entry.find(':');
            s.emphasised[entry.substr(0, colon)] = std::stoi(entry.substr(colon + 1));
        }
        std::istringstream met(fields[2]);
        for (int rule; met >> rule;) {
            s.met.push_back(rule);
        }
        std::istringstream hints(fields[3]);
        for (std::string hint; hints >> hint;) {
            s.hints.push_back(hint == "-" ? "" : hint);
        }
        scenarios.push_back(std::move(s));
    }
    return scenarios;
}
