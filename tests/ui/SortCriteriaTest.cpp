// The rules of the division dialog's criteria lists, without a window.

#include "ui/define/SortCriteria.h"
#include "league/Orderings.h"

#include <gtest/gtest.h>

using namespace goalvane;

namespace {

// Packs criteria the way the functions under test keep them: a string with one char per criterion,
// in order of priority. codes({65, 77}) is a two-character string, and 127 still fits where char
// is signed.
std::string codes(std::initializer_list<int> list) {
    std::string out;
    for (int code : list) out += char(code);
    return out;
}

std::vector<int> codesOf(const std::vector<CriterionChoice>& choices) {
    std::vector<int> out;
    for (const CriterionChoice& choice : choices) out.push_back(choice.code);
    return out;
}

} // namespace

// A code is the side's base plus the criterion's number from 1 to 13. The bases are 0 for Home, 32
// for Away and 64 for Total, so Total runs from 65 to 77. Team Name has the one code 127 for every
// side.
TEST(SortCriteria, EachSideOffersTeamNameAndItsThirteenCriteriaNotYetSet) {
    const std::vector<CriterionChoice> total = availableCriteria("", CriterionSide::Total);
    ASSERT_EQ(total.size(), 14u);
    EXPECT_EQ(total.front().code, Criterion::TeamName);
    EXPECT_EQ(total.front().text, "Team Name");
    EXPECT_EQ(total[1].code, 65);
    EXPECT_EQ(total[1].text, "Team Points");
    EXPECT_EQ(total.back().code, 77);
    EXPECT_EQ(total.back().text, "Goal Difference");

    // "Team Name" and Total "Won" set: neither is offered again under Total, but Home still
    // offers all thirteen of its own.
    const std::string set = codes({Criterion::TeamName, 64 + 4});
    const std::vector<int> offered = codesOf(availableCriteria(set, CriterionSide::Total));
    EXPECT_EQ(offered, (std::vector<int>{65, 66, 67, 69, 70, 71, 72, 73, 74, 75, 76, 77}));
    const std::vector<int> home = codesOf(availableCriteria(set, CriterionSide::Home));
    EXPECT_EQ(home, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    const std::vector<CriterionChoice> away = availableCriteria(set, CriterionSide::Away);
    EXPECT_EQ(away.front().code, 33);
    // With Team Name set, the list starts at the side's own first criterion, so index 9 is the
    // tenth Away criterion.
    EXPECT_EQ(away[9].text, "Shoot Out");
}

TEST(SortCriteria, SetLinesNameTheSide) {
    const struct {
        int code;
        const char* line;
    } cases[] = {{127, "Team Name"},          {1, "Home: Team Points"},  {13, "Home: Goal Difference"},
                 {33, "Away: Team Points"},   {40, "Away: Drawn (X-X)"}, {65, "Total: Team Points"},
                 {76, "Total: Goals Against"}};
    for (const auto& c : cases) EXPECT_EQ(criterionLine(std::uint8_t(c.code)), c.line) << c.code;
}

TEST(SortCriteria, EightAtMostAndRemovalMovesTheLaterOnesUp) {
    std::string set;
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(addCriterion(set, std::uint8_t(64 + i)));
    // Team Name is not in the set yet, so it is the count of eight that refuses it, not a
    // duplicate.
    EXPECT_FALSE(addCriterion(set, Criterion::TeamName));
    EXPECT_EQ(set, codes({65, 66, 67, 68, 69, 70, 71, 72}));

    std::string three = codes({65, 77, 127});
    EXPECT_TRUE(removeCriterion(three, 0));
    EXPECT_EQ(three, codes({77, 127}));
    // Two criteria are left, so index 2 is one past the end. A refused index leaves the string as
    // it was.
    EXPECT_FALSE(removeCriterion(three, 2));
    EXPECT_FALSE(removeCriterion(three, -1));
    EXPECT_EQ(three, codes({77, 127}));
}

TEST(SortCriteria, ReturnRefusesNoOrderAndQueriesNameOnly) {
    EXPECT_EQ(checkCriteria(""), CriteriaCheck::Empty);
    EXPECT_EQ(checkCriteria(codes({127})), CriteriaCheck::NameOnly);
    EXPECT_EQ(checkCriteria(codes({127, 65})), CriteriaCheck::Ok);
    EXPECT_EQ(checkCriteria(codes({65})), CriteriaCheck::Ok);
}
