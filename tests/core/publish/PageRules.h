#pragma once

// The rules every published page keeps for readers who cannot see it as it is drawn: a language,
// headings that say what they head, a caption for each table, links whose text tells where they
// go, and promotion and demotion marked by more than colour.

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace goalvane::test {

// What breaks the rules in an HTML page; empty when it keeps them all.
inline std::vector<std::string> pageRuleFaults(const std::string& page) {
    std::vector<std::string> faults;
    const auto each = [&page](const char* pattern, const auto& check) {
        const std::regex re(pattern);
        for (std::sregex_iterator m(page.begin(), page.end(), re), end; m != end; ++m) check(*m);
    };
    if (!std::regex_search(page, std::regex("<html lang=\"[a-z]{2}[-a-zA-Z]*\">"))) faults.push_back("no lang");
    each("<th(?![a-z])[^>]*>", [&](const std::smatch& th) {
        if (!std::regex_search(th.str(), std::regex(" scope=\"(col|row)\""))) faults.push_back("no scope: " + th.str());
    });
    each("<table[^>]*>(\\s*<caption>([^<]*)</caption>)?", [&](const std::smatch& table) {
        if (!table[1].matched || table[2].length() == 0) faults.push_back("no caption: " + table.str());
    });
    // A link's text alone tells where it goes: none is empty, and one text never leads to two places.
    std::map<std::string, std::string> targets;
    each("<a href=\"([^\"]*)\">(.*?)</a>", [&](const std::smatch& a) {
        const std::string text = std::regex_replace(a[2].str(), std::regex("<[^>]*>"), "");
        if (text.find_first_not_of(" \t\n") == std::string::npos) faults.push_back("empty link: " + a.str());
        const auto [known, added] = targets.emplace(text, a[1].str());
        if (!added && known->second != a[1].str())
            faults.push_back("\"" + text + "\" goes to " + known->second + " and " + a[1].str());
    });
    each("<tr class=\"(promote|demote)\">(.*?)</tr>", [&](const std::smatch& row) {
        const std::string words = row[1] == "promote" ? "promotion place" : "demotion place";
        if (row[2].str().find("aria-label=\"" + words + "\"") == std::string::npos)
            faults.push_back("colour alone marks: " + row.str());
    });
    return faults;
}

} // namespace goalvane::test
