#include "publish/SiteNames.h"

#include <algorithm>
#include <set>

namespace goalvane {
namespace {

constexpr std::size_t kStemLength = 40;

// The ASCII spelling of a cp1252 byte: letters and digits lower-cased, accented letters without
// their accents (ligatures spelt out); "" for anything else.
std::string_view asciiOf(unsigned char c) {
    static const char* const kHigh[128] = {
        // 0x80..0x9F: the typographic block; Š, Œ, Ž, š, œ, ž, Ÿ are letters.
        "", "", "", "f", "", "", "", "", "", "", "s", "", "oe", "", "z", "",
        "", "", "", "", "", "", "", "", "", "", "s", "", "oe", "", "z", "y",
        // 0xA0..0xBF: signs and symbols.
        "", "", "", "", "", "", "", "", "", "", "a", "", "", "", "", "",
        "", "", "2", "3", "", "u", "", "", "", "1", "o", "", "", "", "", "",
        // 0xC0..0xFF: the Latin-1 letters (× and ÷ are no letters).
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    };
    static const std::string kLow = [] {
        std::string table(128, '\0');
        for (int c = '0'; c <= '9'; ++c) table[c] = char(c);
        for (int c = 'a'; c <= 'z'; ++c) table[c] = char(c);
        for (int c = 'A'; c <= 'Z'; ++c) table[c] = char(c - 'A' + 'a');
        return table;
    }();
    if (c >= 0x80) return kHigh[c - 0x80];
    return kLow[c] ? std::string_view(&kLow[c], 1) : std::string_view();
}

} // namespace

std::string nameStem(std::string_view cp1252) {
    std::string stem;
    bool gap = false;
    for (const char c : cp1252) {
        const std::string_view ascii = asciiOf(static_cast<unsigned char>(c));
        if (ascii.empty()) {
            gap = true;
            continue;
        }
        if (gap && !stem.empty()) stem += '-';
        gap = false;
        stem += ascii;
    }
    if (stem.size() > kStemLength) stem.resize(kStemLength);
    while (!stem.empty() && stem.back() == '-') stem.pop_back();
    return stem.empty() ? "x" : stem;
}

void SiteNames::add(std::uint32_t id, std::string_view cp1252Name) {
    records_.emplace_back(id, nameStem(cp1252Name));
}

std::map<std::uint32_t, std::string> SiteNames::stems() const {
    std::vector<std::pair<std::uint32_t, std::string>> byId = records_;
    std::sort(byId.begin(), byId.end());
    // Plain stems are taken first, so "a-2" of a record named "A 2" never loses to a suffix.
    std::set<std::string> taken;
    for (const auto& [id, stem] : byId) taken.insert(stem);
    std::set<std::string> given;
    std::map<std::uint32_t, std::string> out;
    for (const auto& [id, stem] : byId) {
        std::string name = stem;
        for (int n = 2; given.count(name) != 0 || (name != stem && taken.count(name) != 0); ++n)
            name = stem + "-" + std::to_string(n);
        given.insert(name);
        out[id] = name;
    }
    return out;
}

} // namespace goalvane
