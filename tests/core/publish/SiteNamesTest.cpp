/*
 * Checks how team names become file name stems, and how SiteNames keeps stems apart when several
 * names give the same one.
 */
#include <gtest/gtest.h>

#include "publish/SiteNames.h"

namespace goalvane {
namespace {

TEST(SiteNamesTest, StemsAreLowerCaseAsciiWithoutAccentsOrSpaces) {
    const struct {
        const char* name; // cp1252
        const char* stem;
    } cases[] = {
        {"Town A", "town-a"},
        {"Atl\xe9tico Madrid", "atletico-madrid"},
        {"Bayern M\xfcnchen", "bayern-munchen"},
        {"1. FC K\xf6ln", "1-fc-koln"},
        {"\xc6sir \x8c" "dipus Stra\xdf" "e", "aesir-oedipus-strasse"},
        {"<b>x</b> & Co", "b-x-b-co"},
        {"../../etc/passwd", "etc-passwd"},
        {"  --  ", "x"},
        {"", "x"},
        {"\xd7\xf7", "x"}, // signs, no letters
        {"Abcdefghijklmnopqrstuvwxyz Abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz-abcdefghijklm"},
        {"Abcdefghijklmnopqrstuvwxyz Abcdefghijkl Z", "abcdefghijklmnopqrstuvwxyz-abcdefghijkl"},
    };
    // The long cases show a limit of 40 characters: 26 letters, a hyphen and 13 more. In the last
    // case the 40th would be a hyphen, which is dropped, leaving 39.
    for (const auto& c : cases) EXPECT_EQ(nameStem(c.name), c.stem) << c.name;
}

TEST(SiteNamesTest, ClashingStemsAreNumberedInIdOrderSoEarlierNamesStay) {
    SiteNames names;
    names.add(9, "Town");
    names.add(4, "TOWN");
    names.add(7, "Town 2");
    names.add(12, "Town!");
    // Ids decide, not the order of adding: 4 gets the plain stem although 9 came first. Then 9
    // finds town and town-2 taken and moves on to town-3.
    const auto stems = names.stems();
    EXPECT_EQ(stems.at(4), "town");
    EXPECT_EQ(stems.at(7), "town-2"); // its own name, not a suffix
    EXPECT_EQ(stems.at(9), "town-3");
    EXPECT_EQ(stems.at(12), "town-4");

    // The new id is higher than the others, so it is numbered after them and published addresses
    // do not move.
    SiteNames later = names;
    later.add(20, "town");
    const auto again = later.stems();
    for (const std::uint32_t id : {4u, 7u, 9u, 12u}) EXPECT_EQ(again.at(id), stems.at(id));
    EXPECT_EQ(again.at(20), "town-5");
}

} // namespace
} // namespace goalvane
