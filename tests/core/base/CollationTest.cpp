#include "base/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace goalvane {
namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(Collation, OrdersAsEnglishTertiaryCollation) {
    // Each text sorts before the next. Texts are cp1252.
    const std::vector<std::string> ascending = {
        "",
        " Rovers",         // a blank sorts before letters and digits
        "+0003",           // punctuation before digits
        "1860 M\xFCnchen", // digits before letters
        "a",
        "A",          // lower case before upper case of the same letter
        "\xC5lesund", // an accent weighs less than the following letters
        "Arsenal",
        "b",
        "B",
        "Malaga",
        "M\xE1laga",
        "Mallorca",
        "Odense",
        "\x8Ctzi", // the ligature sorts as its two letters
        "Ofk",
        "resume",
        "Resume",
        "r\xE9sum\xE9", // an accent weighs more than case
        "Sibenik Town",
        "\x8Aibenik Town", // typographic bytes map to their letters, here S with caron
        "Split",
        "Zurich",
        "Z\xFCrich",
        "Zvornik",
    };
    for (size_t i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_LT(lstrcmpA(ascending[i].c_str(), ascending[i + 1].c_str()), 0)
            << ascending[i] << " / " << ascending[i + 1];
        EXPECT_GT(lstrcmpA(ascending[i + 1].c_str(), ascending[i].c_str()), 0)
            << ascending[i + 1] << " / " << ascending[i];
    }
}

TEST(Collation, EqualTextsCompareEqualAndNullReadsAsEmpty) {
    EXPECT_EQ(lstrcmpA("Hamburger SV", "Hamburger SV"), 0);
    EXPECT_EQ(lstrcmpA("", ""), 0);
    EXPECT_EQ(lstrcmpA(nullptr, ""), 0);
    EXPECT_LT(lstrcmpA(nullptr, "a"), 0);
}

TEST(Collation, DateKeysSortChronologically) {
    EXPECT_LT(lstrcmpA("19961231", "19970101"), 0);
    EXPECT_LT(lstrcmpA("19970105", "19970115"), 0);
}

TEST(Collation, LongTextsDifferingAtTheEnd) {
    const std::string base(300, 'x');
    EXPECT_LT(lstrcmpA((base + "a").c_str(), (base + "A").c_str()), 0);
    EXPECT_GT(lstrcmpA((base + "b").c_str(), (base + "A").c_str()), 0);
    EXPECT_LT(lstrcmpA(("\x80" + base).c_str(), ("E" + base).c_str()), 0); // the euro sign is no letter
    EXPECT_LT(collationKey((base + "a").c_str()), collationKey((base + "A").c_str()));
}

TEST(Collation, SortKeysGiveTheComparisonOrder) {
    // Team names and 120-character team keys as the table orders build them.
    std::vector<std::string> texts = {
        "Arsenal",
        "arsenal",
        "ARSENAL",
        "Aston Villa",
        "AFC Wimbledon",
        "Atl\xE9tico Madrid",
        "Atletico Madrid",
        "Bayern M\xFCnchen",
        "Bayern Munchen",
        "Bor. M\xF6nchengladbach",
        "Br\xF8ndby IF",
        "Brondby IF",
        "\xC5lesunds FK",
        "Aalesunds FK",
        "Malm\xF6 FF",
        "Malmo FF",
        "\x8Aibenik",
        "Sibenik",
        "\x8Ctzi United",
        "Oetzi United",
        "K\370benhavn", // an octal escape: "b" would continue a hex one
        "Olympique Lyonnais",
        "Olympique de Marseille",
        "1. FC K\xF6ln",
        "1860 M\xFCnchen",
        "Real Betis",
        "Real Madrid",
        "Real  Madrid",
        "Real-Madrid",
        "St. Pauli",
        "St Pauli",
        "Sporting CP",
        "Saint-\xC9tienne",
        "Sevilla",
        "Z\xFCrich",
        "Zurich",
        "\x84Quoted\x93 Rovers",
        "---",
        "",
        "Hamburger SV",
        "Hamburger SV",
    };
    for (const std::string name : {"Arsenal", "\xC5lesunds FK", "Malm\xF6 FF"}) {
        std::string key = "000003E8+3FF4+" + name;
        key.resize(120, ' ');
        texts.push_back(key);
        key[13] = '5';
        texts.push_back(key);
    }
    std::mt19937 random(1997);
    std::shuffle(texts.begin(), texts.end(), random);

    std::vector<std::string> keys;
    for (const std::string& t : texts) keys.push_back(collationKey(t.c_str()));
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = 0; j < texts.size(); ++j)
            EXPECT_EQ(sign(keys[i].compare(keys[j])), sign(lstrcmpA(texts[i].c_str(), texts[j].c_str())))
                << texts[i] << " / " << texts[j];
}

} // namespace
} // namespace goalvane
