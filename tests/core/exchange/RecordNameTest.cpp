#include "exchange/RecordName.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(RecordName, KeepsWhatWindows1252HasAndSpellsTheRestInLatin) {
    struct Case {
        const char* utf8;
        const char* name; // cp1252
        bool transliterated;
    };
    const Case cases[] = {
        {"Beşiktaş", "Besiktas", true},
        {"İstanbul Başakşehir", "Istanbul Basaksehir", true},
        {"Kasımpaşa", "Kasimpasa", true},
        {"Fenerbahçe", "Fenerbah\xE7" "e", false},
        {"Viktoria Plzeň", "Viktoria Plzen", true},
        {"Příbram", "Pr\xED" "bram", true},
        {"Mezőkövesd", "Mezok\xF6vesd", true}, // the ö of cp1252 stays beside the o of ő
        {"Qarabağ", "Qarabag", true},
        {"Jiāngsū Sūníng", "Jiangsu Sun\xEDng", true},
        {"Зенит", "Zenit", true},
        {"北京国安", "bei jing guo an", true},
        {"Be\xC5\x9F" "ikta" "s\xCC\xA7", "Besiktas", true}, // a combining cedilla is the same ş
        {"Brøndby IF", "Br\xF8ndby IF", false},
        {"King’s Lynn", "King\x92s Lynn", false}, // cp1252 has the quote at 0x92
        {"Borussia Mönchengladbach II", "Borussia M\xF6nchengladbach", false}, // cut to 24, no trailing blank
    };
    for (const Case& c : cases) {
        const RecordName made = recordNameOf(c.utf8);
        EXPECT_EQ(made.fault, "") << c.utf8;
        EXPECT_EQ(made.name, c.name) << c.utf8;
        EXPECT_EQ(made.transliterated, c.transliterated) << c.utf8;
        EXPECT_EQ(recordNameOf(c.utf8).name, made.name) << "the same at every look-up";
    }
    EXPECT_EQ(recordNameOf(std::string("Ashby\0Rovers", 12)).fault, "has a NUL character");
    EXPECT_EQ(recordNameOf("Team \xF0\x9F\x98\x80").fault, "has a character that no Latin letter stands for");
}

} // namespace
} // namespace goalvane
