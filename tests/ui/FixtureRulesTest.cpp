// The fixtures dialog's rules without a window: the click ranges and what each click changes,
// the coupon numbering, the round usage and the picker list with its double-click.

#include "FixtureLeague.h"

#include "ui/fixtures/FixtureClickRules.h"
#include "ui/fixtures/FixtureDateList.h"
#include "ui/fixtures/FixtureKeyRules.h"
#include "ui/fixtures/FixturePicker.h"
#include "ui/fixtures/RoundUsage.h"

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Runs the dialog's rule functions straight against a database, with no window. Tests of this
// fixture start from the league that buildFixtureLeague lays down, add fixtures to a date, call a
// rule and read the stored records back by their position in that date's list. The plain tests
// cover functions that need no database. Records are handled as copies, so a test that edits one
// must put it back with putFixture before the rule can see it. A RoundUsage likewise has to be
// rebuilt once the fixtures are in place, because the picker lists are worked out from it.
struct FixtureRules : ::testing::Test {
    FixtureRules() : league(buildFixtureLeague(db)) {}

    // Keeps the entries in list order, so one comparison checks both which names are offered and
    // how they are sorted.
    std::vector<std::string> names(const PickerContents& contents) {
        std::vector<std::string> out;
        for (const PickerEntry& entry : contents.entries) out.push_back(entry.name);
        return out;
    }

    // Must stay above league: members are constructed in declaration order, and the constructor
    // fills league by writing to db.
    DataOps db;
    FixtureLeague league;
};

} // namespace

// The cases take the first and last x of each range and a point in each gap. The pools range is 2
// to 16, for example, so 16 still hits and 17 does not. Some gaps are a single pixel at the tested
// edge: 270 hits nothing, while 271 is already the away shoot-out.
TEST(FixtureClickTargets, RangesIncludeBothEnds) {
    const struct {
        int x;
        ClickTarget target;
    } cases[] = {
        {1, ClickTarget::None},           {2, ClickTarget::Pools},  {16, ClickTarget::Pools},
        {17, ClickTarget::None},          {37, ClickTarget::None},  {38, ClickTarget::Status},
        {94, ClickTarget::Status},        {95, ClickTarget::None},  {98, ClickTarget::HomeShootOut},
        {221, ClickTarget::HomeShootOut}, {222, ClickTarget::None}, {226, ClickTarget::HomeScore},
        {242, ClickTarget::HomeScore},    {246, ClickTarget::None}, {250, ClickTarget::AwayScore},
        {266, ClickTarget::AwayScore},    {270, ClickTarget::None}, {271, ClickTarget::AwayShootOut},
        {394, ClickTarget::AwayShootOut}, {395, ClickTarget::None}, {399, ClickTarget::Round},
        {443, ClickTarget::Round},        {444, ClickTarget::None},
    };
    for (const auto& c : cases) EXPECT_EQ(clickTargetAt(c.x), c.target) << c.x;
}

// Both statuses and rounds have eight values, 0 to 7, and true means a step up. A value beyond 7
// is brought back into range by either step: 12 becomes 0 going up and 7 going down.
TEST(FixtureSteps, StatusesAndRoundsWrapBothWays) {
    EXPECT_EQ(wrappedStep(0, true), 1);
    EXPECT_EQ(wrappedStep(7, true), 0);
    EXPECT_EQ(wrappedStep(0, false), 7);
    EXPECT_EQ(wrappedStep(5, false), 4);
    EXPECT_EQ(wrappedStep(12, true), 0); // a damaged value steps as 7 does
    EXPECT_EQ(wrappedStep(12, false), 7);
}

// The three extra pixels are added once, however many details are shown. Divisions and fields take
// one line each and officials take three, so all of them give 16 + 16 + 16 + 48 + 3 = 99, and
// officials alone 16 + 48 + 3 = 67.
TEST(FixtureItemHeight, SixteenPixelsPerLineAndThreeMoreWithDetails) {
    EXPECT_EQ(fixtureItemHeight(0), 16);
    EXPECT_EQ(fixtureItemHeight(DetailDivisions), 35);
    EXPECT_EQ(fixtureItemHeight(DetailFields), 35);
    EXPECT_EQ(fixtureItemHeight(DetailOfficials), 67);
    EXPECT_EQ(fixtureItemHeight(DetailDivisions | DetailFields | DetailOfficials), 99);
}

// The cases run in order on one stored fixture, so each starts from what the one before left. The
// status goes 1, 2, 1 and the round 0, 7, 0. Moving or removing a case changes what the later ones
// must expect.
TEST_F(FixtureRules, ClicksEditTheFixtureAndMarkItChanged) {
    // Without these two options the shoot-out and round clicks are refused, as the next test
    // shows.
    setOptionWord(db, ShootOut | MultiRound);
    // Status 1 matters here: score clicks do nothing on a fixture with status 0.
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1);
    const struct {
        int x;
        bool up;
        AfterClick after;
        bool fixturesChanged;
        // Applied to a copy of the record read before the click, so a case names only the fields
        // that should differ.
        std::function<void(FixtureRecord&)> expect; // what the click changes
    } cases[] = {
        {60, true, AfterClick::RedrawItem, true, [](FixtureRecord& f) { f.status = 2; }},
        {60, false, AfterClick::RedrawItem, true, [](FixtureRecord& f) { f.status = 1; }},
        {230, true, AfterClick::RedrawItem, true, [](FixtureRecord& f) { f.homeGoals = 3; }},
        {260, false, AfterClick::RedrawItem, true, [](FixtureRecord& f) { f.awayGoals = 0; }},
        {260, false, AfterClick::RedrawItem, true, [](FixtureRecord&) {}}, // stays at 0
        {150, true, AfterClick::RedrawItem, true,
         [](FixtureRecord& f) { f.flags |= FixtureHomeWonShootOut; }},
        {300, true, AfterClick::RedrawItem, true,
         [](FixtureRecord& f) { f.flags = (f.flags | FixtureAwayWonShootOut) & ~FixtureHomeWonShootOut; }},
        {420, false, AfterClick::RedrawItem, true, [](FixtureRecord& f) { f.round = 7; }},
        {420, true, AfterClick::RedrawItem, true, [](FixtureRecord& f) { f.round = 0; }},
        {8, true, AfterClick::FullRefresh, false,
         [](FixtureRecord& f) { f.flags |= FixtureOnCoupon, f.couponNumber = 1; }},
        {96, true, AfterClick::Nothing, false, [](FixtureRecord&) {}},
    };
    std::uint16_t defaultStatus = 0;
    for (const auto& c : cases) {
        FixtureRecord expected = fixtureAt(db, kMatchDay, 0);
        c.expect(expected);
        // The mark is expected even where the score stays at 0, and for the pools click, which
        // reports fixturesChanged as false. Only a click that hits nothing leaves the flags alone.
        if (c.after != AfterClick::Nothing) expected.flags |= FixtureChangedSinceExport;
        const ClickOutcome outcome = applyFixtureClick(db, kMatchDay, 0, c.x, c.up, defaultStatus);
        EXPECT_EQ(outcome.after, c.after) << c.x;
        EXPECT_EQ(outcome.fixturesChanged, c.fixturesChanged) << c.x;
        const FixtureRecord stored = fixtureAt(db, kMatchDay, 0);
        // Comparing the whole record catches a click that also alters a field its case does not
        // mention.
        EXPECT_EQ(std::memcmp(&stored, &expected, sizeof stored), 0) << c.x;
    }
    // Only the two status clicks write it: the first gives 2, the second 1, and the score, round
    // and pools clicks after them leave it alone.
    EXPECT_EQ(defaultStatus, 1); // the last status given
}

TEST_F(FixtureRules, ClicksThatTheOptionsOrTheStatusDoNotAllowChangeNothing) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 0, 2, 1);
    // A value that neither the fixture nor a step from its status would give, so a stray write
    // would show in the last check.
    std::uint16_t defaultStatus = 4;
    for (const int x : {150, 300, 230, 260, 420}) { // shoot-outs and rounds off, status 0
        const FixtureRecord before = fixtureAt(db, kMatchDay, 0);
        EXPECT_EQ(applyFixtureClick(db, kMatchDay, 0, x, true, defaultStatus).after, AfterClick::Nothing)
            << x;
        const FixtureRecord after = fixtureAt(db, kMatchDay, 0);
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << x;
    }
    // x 60 is in the status range, which needs no option, so the refusal comes from the position
    // alone: the date has one fixture, at position 0.
    EXPECT_EQ(applyFixtureClick(db, kMatchDay, 5, 60, true, defaultStatus).after, AfterClick::Nothing);
    EXPECT_EQ(defaultStatus, 4);
}

// Three clicks each way run past the limit: 98 goes to 99 and stays there, and 1 goes to 0 and
// stays there, with no wrap as statuses and rounds have. The fixture needs status 1 for its scores
// to accept clicks.
TEST_F(FixtureRules, ScoresStopAt99AndAt0) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 98, 1);
    std::uint16_t defaultStatus = 0;
    for (int k = 0; k < 3; ++k) applyFixtureClick(db, kMatchDay, 0, 234, true, defaultStatus);
    for (int k = 0; k < 3; ++k) applyFixtureClick(db, kMatchDay, 0, 258, false, defaultStatus);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).homeGoals, 99);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).awayGoals, 0);
}

// Each key on a fixture that starts at status, home-away score: what it becomes.
TEST_F(FixtureRules, ResultKeysSetTheSidesScoreAndClearTheResult) {
    using K = ResultKey;
    constexpr FixtureSide home = FixtureSide::Home, away = FixtureSide::Away;
    // The last column is both the expected return value and whether the fixture is marked as
    // changed. A change of status alone counts: Down on an unplayed 0-0 leaves the score but makes
    // the status 1, so it is true. Typing the score already there, 3 on 3-3, is false. Clear
    // ignores the side: given for the away side of 3-2, it resets both scores and the status.
    const struct {
        std::uint16_t status;
        int homeGoals, awayGoals;
        FixtureSide side;
        ResultKey key;
        std::uint16_t toStatus;
        int toHome, toAway;
        bool changed;
    } cases[] = {
        {1, 0, 0, home, {K::Goals, 3}, 1, 3, 0, true},
        {1, 0, 0, away, {K::Goals, 12}, 1, 0, 12, true},
        {0, 2, 1, home, {K::Goals, 4}, 1, 4, 1, true}, // a score makes it played
        {0, 0, 0, away, {K::Up}, 1, 0, 1, true},
        {0, 0, 0, home, {K::Down}, 1, 0, 0, true}, // played at 0-0
        {4, 1, 1, home, {K::Goals, 2}, 4, 2, 1, true}, // another status is kept
        {1, 99, 0, home, {K::Up}, 1, 99, 0, false},
        {1, 5, 0, away, {K::Down}, 1, 5, 0, false},
        {1, 3, 3, away, {K::Goals, 3}, 1, 3, 3, false},
        {1, 3, 2, away, {K::Clear}, 0, 0, 0, true},
        {0, 0, 0, home, {K::Clear}, 0, 0, 0, false},
    };
    PackedDate date = kMatchDay; // a date of its own for each case
    for (const auto& c : cases) {
        // Stepping before adding puts the first case on the day after kMatchDay, and each case
        // finds its fixture at position 0. kMatchDay itself stays empty for the shoot-out check
        // below.
        date = DateClass::addDays(date, 1);
        addFixture(db, date, league.teams[0], league.teams[1], c.status, c.homeGoals, c.awayGoals);
        // Identifies the failing case by its starting state and key, since the cases share one set
        // of assertions.
        const std::string name = std::to_string(c.status) + " " + std::to_string(c.homeGoals) + "-" +
                                 std::to_string(c.awayGoals) + " key " + std::to_string(int(c.key.kind));
        EXPECT_EQ(applyResultKey(db, date, 0, c.side, c.key), c.changed) << name;
        const FixtureRecord after = fixtureAt(db, date, 0);
        EXPECT_EQ(after.status, c.toStatus) << name;
        EXPECT_EQ(after.homeGoals, c.toHome) << name;
        EXPECT_EQ(after.awayGoals, c.toAway) << name;
        EXPECT_EQ(bool(after.flags & FixtureChangedSinceExport), c.changed) << name;
    }
    addFixture(db, kMatchDay, league.teams[0], league.teams[1]);
    setOptionWord(db, ShootOut);
    FixtureRecord shootOut = fixtureAt(db, kMatchDay, 0);
    shootOut.status = 1;
    // addFixture has no argument for a shoot-out winner, so the flag is set on a copy and written
    // back.
    shootOut.flags |= FixtureHomeWonShootOut | FixtureOnCoupon;
    db.putFixture(kMatchDay, 0, shootOut);
    EXPECT_TRUE(applyResultKey(db, kMatchDay, 0, away, {K::Clear}));
    // Clearing a result removes the shoot-out winner but leaves the coupon mark, which is not part
    // of the result. Both bits were set before, and only FixtureOnCoupon may remain.
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).flags & (FixtureHomeWonShootOut | FixtureOnCoupon), FixtureOnCoupon);
    EXPECT_FALSE(applyResultKey(db, kMatchDay, 7, home, {K::Goals, 1})); // no such fixture
}

// The first argument is the score typed so far, with -1 for none. A single digit is shifted and
// joined by the new one, 1 then 2 giving 1 * 10 + 2 = 12. A leading 0 counts as a digit too, so 0
// then 4 gives 4. As two digits never join a third, the result cannot pass 99.
TEST(TypedGoals, TwoDigitsMakeOneScoreUpTo99) {
    EXPECT_EQ(typedGoals(-1, 7), 7);
    EXPECT_EQ(typedGoals(1, 2), 12);
    EXPECT_EQ(typedGoals(9, 9), 99);
    EXPECT_EQ(typedGoals(12, 3), 3); // a third digit starts again
    EXPECT_EQ(typedGoals(0, 4), 4);
}

TEST_F(FixtureRules, StickyStartingTimesMakeTheClickedRoundCurrent) {
    // MultiRound lets the round click through, and StickyFieldTimes makes the current round follow
    // it.
    setOptionWord(db, MultiRound | StickyFieldTimes);
    addFixture(db, kMatchDay, league.teams[0], league.teams[1]);
    std::uint16_t defaultStatus = 0;
    // x 400 is in the round range, 399 to 443, so the upward step takes the fixture from round 0
    // to 1.
    applyFixtureClick(db, kMatchDay, 0, 400, true, defaultStatus);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).round, 1);
    EXPECT_EQ(db.currentRound(), 1);
}

TEST_F(FixtureRules, CouponNumbersFollowThePoolsMatchesInListOrder) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 0, 0, 0, true);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 0, 0, 0, false);
    addFixture(db, kMatchDay, league.teams[4], league.teams[5], 0, 0, 0, true);
    FixtureRecord stale = fixtureAt(db, kMatchDay, 1);
    // Planted on the match that is not on the coupon: numbering must reset such a number to 0 as
    // well as hand out new ones. The matches around it get 1 and 2, with no gap for the one
    // skipped.
    stale.couponNumber = 9;
    db.putFixture(kMatchDay, 1, stale);
    numberCoupons(db, kMatchDay);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).couponNumber, 1);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 1).couponNumber, 0);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 2).couponNumber, 2);
}

TEST_F(FixtureRules, RoundUsageHoldsTeamsVenuesAndOfficialsPerRound) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 0, 0, 0, false, 0);
    // The away place is left empty on purpose, so that the check for id 0 below would fail if
    // empty places were recorded.
    addFixture(db, kMatchDay, league.teams[2], 0, 0, 0, 0, false, 3);
    FixtureRecord officiated = fixtureAt(db, kMatchDay, 1);
    officiated.venue = league.globalField;
    officiated.referee = league.referee;
    db.putFixture(kMatchDay, 1, officiated);
    RoundUsage usage;
    // Comes after the venue and referee are written back, as the usage is built from the stored
    // fixtures.
    usage.rebuild(db, kMatchDay);
    EXPECT_TRUE(usage.uses(0, league.teams[0]));
    EXPECT_TRUE(usage.uses(0, league.teams[1]));
    EXPECT_FALSE(usage.uses(3, league.teams[0]));
    EXPECT_TRUE(usage.uses(3, league.teams[2]));
    EXPECT_TRUE(usage.uses(3, league.globalField));
    EXPECT_TRUE(usage.uses(3, league.referee));
    EXPECT_FALSE(usage.uses(3, 0)); // an empty place is no id
    // Rounds run from 0 to 7. Asking about round 8 answers false even for a team that is in use in
    // round 3.
    EXPECT_FALSE(usage.uses(8, league.teams[2]));
}

TEST_F(FixtureRules, PickerOffersTheDivisionsTeamsGroundsAndOfficialsByName) {
    RoundUsage usage;
    // The date has no fixtures yet, so nothing is in use and no name can be missing from the lists
    // for that reason.
    usage.rebuild(db, kMatchDay);
    // Divisions are listed by rank: the Premier Division (1000) first.
    PickerContents teams = pickerContents(db, PickerMode::Teams, 0, usage);
    EXPECT_TRUE(teams.hasDivision);
    EXPECT_EQ(teams.divisionName, "Premier Division");
    EXPECT_EQ(names(teams),
              (std::vector<std::string>{"Ashford Town", "Bramley Athletic", "Castleton Rovers",
                                        "Dunmore United", "Eastfield City", "Fernhill Wanderers"}));
    // Listing a division also selects it in the database. The list for index 1 below therefore
    // leaves the First Division current, and a caller that needs another division must select it
    // again.
    EXPECT_EQ(db.currentDivision(), league.premier.id);

    // Venues and officials start with an entry for no choice, which teams do not have. County
    // Ground is global and appears under both divisions, while Ashford Park and Netherby Lane
    // appear only under their own.
    EXPECT_EQ(names(pickerContents(db, PickerMode::Venues, 0, usage)),
              (std::vector<std::string>{"< Unassigned >", "Ashford Park", "County Ground"}));
    EXPECT_EQ(names(pickerContents(db, PickerMode::Venues, 1, usage)),
              (std::vector<std::string>{"< Unassigned >", "County Ground", "Netherby Lane"}));
    EXPECT_EQ(db.currentDivision(), league.first.id);
    // G. Flagg belongs to the First Division and is offered here because of the global flag. The
    // lists also follow the duty flags: Flagg has referee and linesman 1, so is missing from the
    // linesman 2 list.
    EXPECT_EQ(names(pickerContents(db, PickerMode::Referees, 0, usage)),
              (std::vector<std::string>{"< Unassigned >", "G. Flagg", "R. Whistler"}));
    EXPECT_EQ(names(pickerContents(db, PickerMode::Linesman1, 0, usage)),
              (std::vector<std::string>{"< Unassigned >", "G. Flagg"}));
    EXPECT_EQ(names(pickerContents(db, PickerMode::Linesman2, 0, usage)),
              (std::vector<std::string>{"< Unassigned >", "L. Sideline"}));
    // There are two divisions, at indexes 0 and 1. An index past the end gives an empty result
    // with hasDivision false, so callers must check it before using the division name.
    const PickerContents none = pickerContents(db, PickerMode::Teams, 2, usage);
    EXPECT_FALSE(none.hasDivision);
    EXPECT_TRUE(none.entries.empty());

    // With two divisions, stepping forward from 1 or back from 0 wraps round to the other end.
    EXPECT_EQ(nextDivisionIndex(db, 0), 1u);
    EXPECT_EQ(nextDivisionIndex(db, 1), 0u);
    EXPECT_EQ(previousDivisionIndex(db, 0), 1u);
    EXPECT_EQ(previousDivisionIndex(db, 1), 0u);
    EXPECT_EQ(nextPickerMode(PickerMode::Linesman2), PickerMode::Teams);
}

TEST_F(FixtureRules, WhatTheCurrentRoundUsesIsNotOfferedAgain) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1]);
    FixtureRecord fixture = fixtureAt(db, kMatchDay, 0);
    fixture.venue = league.globalField;
    fixture.referee = league.referee;
    db.putFixture(kMatchDay, 0, fixture);
    RoundUsage usage;
    usage.rebuild(db, kMatchDay);
    EXPECT_EQ(pickerContents(db, PickerMode::Teams, 0, usage).entries.size(), 6u); // only greyed
    // Changes the team list from six names to four: the two teams of the round 0 fixture are left
    // out altogether.
    setOptionWord(db, SelectedTeamRemoved);
    EXPECT_EQ(names(pickerContents(db, PickerMode::Teams, 0, usage)),
              (std::vector<std::string>{"Castleton Rovers", "Dunmore United", "Eastfield City",
                                        "Fernhill Wanderers"}));
    // County Ground and R. Whistler are taken by the fixture above, so they are left out, but the
    // entry for no choice always remains in these lists.
    EXPECT_EQ(names(pickerContents(db, PickerMode::Venues, 0, usage)),
              (std::vector<std::string>{"< Unassigned >", "Ashford Park"}));
    EXPECT_EQ(names(pickerContents(db, PickerMode::Referees, 0, usage)),
              (std::vector<std::string>{"< Unassigned >", "G. Flagg"}));
    db.setCurrentRound(1); // another round uses nothing yet
    // The usage is not rebuilt here. It holds all the rounds at once, and the list looks up
    // whichever round is current.
    EXPECT_EQ(pickerContents(db, PickerMode::Teams, 0, usage).entries.size(), 6u);
}

TEST_F(FixtureRules, APickedTeamFillsTheFirstFreePlaceHomeBeforeAway) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1]);
    addFixture(db, kMatchDay, 0, 0);
    const std::vector<std::uint32_t> listed = {0, 1};
    PickOutcome outcome = pickTeam(db, kMatchDay, listed, league.teams[2], 0);
    EXPECT_TRUE(outcome.assigned);
    EXPECT_EQ(outcome.position, 1);
    EXPECT_FALSE(outcome.fixturesChanged);
    outcome = pickTeam(db, kMatchDay, listed, league.teams[2], 0); // the same team, away as well
    EXPECT_FALSE(outcome.assigned);
    EXPECT_EQ(outcome.refusal, "Castleton Rovers cannot play against itself: pick another team for this fixture.");
    EXPECT_EQ(fixtureAt(db, kMatchDay, 1).awayTeam, 0u);
    outcome = pickTeam(db, kMatchDay, listed, league.teams[3], 0);
    EXPECT_EQ(outcome.position, 1);
    const FixtureRecord filled = fixtureAt(db, kMatchDay, 1);
    EXPECT_EQ(filled.homeTeam, league.teams[2]);
    EXPECT_EQ(filled.awayTeam, league.teams[3]);
    EXPECT_TRUE(filled.flags & FixtureChangedSinceExport);
    EXPECT_EQ(db.fixtureCount(kMatchDay), 2u);
}

TEST_F(FixtureRules, APickedTeamStartsANewLastFixtureWhenEveryListedOneIsFull) {
    addFixture(db, kMatchDay, league.teams[1], league.teams[2], 1, 1, 0, true);
    // The one listed fixture has both teams, so a new one is added after it. The last argument is
    // the status that a new fixture receives.
    const PickOutcome outcome = pickTeam(db, kMatchDay, {0}, league.teams[0], 3);
    EXPECT_TRUE(outcome.assigned);
    EXPECT_EQ(outcome.position, 1);
    EXPECT_FALSE(outcome.fixturesChanged);
    const FixtureRecord added = fixtureAt(db, kMatchDay, 1);
    // Sequence numbers go up in steps of two: the first fixture added to a date has 2, so the next
    // one at the end has 4.
    EXPECT_EQ(added.sequence, 4);
    EXPECT_EQ(added.homeTeam, league.teams[0]);
    EXPECT_EQ(added.awayTeam, 0u);
    EXPECT_EQ(added.status, 3);
    EXPECT_EQ(added.round, 0);
    EXPECT_EQ(added.venue, league.premierField); // Ashford Town's home field
    // Compared as a whole, not bit by bit: the new fixture must not take over the coupon mark of
    // the one before it.
    EXPECT_EQ(added.flags, FixtureChangedSinceExport);
    // The fixture was added without a number, so the 1 shows that the pick also numbers the
    // coupon.
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).couponNumber, 1);
}

// A team plays once a day: the round's other fixture of the team makes way for a new one unless
// it holds a result, which a pick never removes.
TEST_F(FixtureRules, ANewFixtureOfAPlacedTeamReplacesOnlyAFixtureWithoutAResult) {
    const struct {
        std::uint16_t status;
        bool assigned;
    } cases[] = {{kStatusNotPlayed, true}, {kStatusPlayed, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        while (db.fixtureCount(kMatchDay) > 0) db.deleteFixture(0, kMatchDay);
        addFixture(db, kMatchDay, league.teams[1], league.teams[2], c.status, 1, 0);
        const PickOutcome outcome = pickTeam(db, kMatchDay, {0}, league.teams[2], 0);
        EXPECT_EQ(outcome.assigned, c.assigned);
        EXPECT_EQ(outcome.fixturesChanged, c.assigned);
        ASSERT_EQ(db.fixtureCount(kMatchDay), 1u);
        const FixtureRecord kept = fixtureAt(db, kMatchDay, 0);
        if (c.assigned) {
            EXPECT_EQ(kept.homeTeam, league.teams[2]);
            EXPECT_EQ(kept.awayTeam, 0u);
        } else {
            EXPECT_EQ(outcome.refusal, "Castleton Rovers already plays in Bramley Athletic v Castleton Rovers "
                                       "on this date, which holds a result. A team plays once a day: change "
                                       "or delete that fixture first.");
            EXPECT_EQ(kept.awayTeam, league.teams[2]);
            EXPECT_EQ(kept.status, c.status);
            EXPECT_EQ(kept.homeGoals, 1);
        }
    }
}

TEST_F(FixtureRules, AVenueOrOfficialPickedMovesTheFixtureIntoTheCurrentRound) {
    // Stored in round 2 while the current round is 0, so the first pick has a move to make.
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 0, false, 2);
    const struct {
        PickerMode mode;
        std::uint32_t id;
        // A pointer to the field that the mode should write, which lets one loop check four
        // different fields.
        std::uint32_t FixtureRecord::*field;
    } cases[] = {{PickerMode::Venues, league.globalField, &FixtureRecord::venue},
                 {PickerMode::Referees, league.referee, &FixtureRecord::referee},
                 {PickerMode::Linesman1, league.globalReferee, &FixtureRecord::linesman1},
                 {PickerMode::Linesman2, league.linesman, &FixtureRecord::linesman2},
                 {PickerMode::Venues, 0, &FixtureRecord::venue}};
    // Only the first case finds the fixture in round 2. After it the fixture is in round 0, so the
    // later picks report no change to the tables. This ties the check to the first case, whichever
    // mode it uses.
    bool first = true;
    for (const auto& c : cases) {
        const PickOutcome outcome = pickForFixture(db, kMatchDay, 0, c.mode, c.id);
        EXPECT_TRUE(outcome.assigned);
        EXPECT_EQ(outcome.fixturesChanged, first); // only the move out of round 2 changes the tables
        const FixtureRecord stored = fixtureAt(db, kMatchDay, 0);
        // The last case picks id 0, which clears the venue set by the first.
        EXPECT_EQ(stored.*c.field, c.id);
        EXPECT_EQ(stored.round, 0);
        // Unlike a picked team, a venue or official does not mark the fixture as changed since
        // export.
        EXPECT_FALSE(stored.flags & FixtureChangedSinceExport);
        first = false;
    }
    EXPECT_FALSE(pickForFixture(db, kMatchDay, 4, PickerMode::Venues, league.globalField).assigned);
}

TEST_F(FixtureRules, InsertPlacesABlankFixtureBeforeTheSelectedOne) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 0, true, 3);
    FixtureRecord selected = fixtureAt(db, kMatchDay, 0);
    selected.venue = league.globalField;
    selected.referee = league.referee;
    // This and the prediction get values of their own so that the checks can tell what the blank
    // copies from what it resets.
    selected.couponColumns[1] = 0x0F;
    selected.prediction[2] = 1234;
    db.putFixture(kMatchDay, 0, selected);
    ASSERT_TRUE(insertBlankFixture(db, kMatchDay, 0, 5));
    const FixtureRecord blank = fixtureAt(db, kMatchDay, 0);
    // The blank takes over the place and sequence 2 of the selected fixture, which moves on to
    // position 1 and sequence 4. Positions held from before an insert are therefore out of date.
    EXPECT_EQ(blank.sequence, 2);
    EXPECT_EQ(blank.homeTeam, 0u);
    EXPECT_EQ(blank.awayTeam, 0u);
    EXPECT_EQ(blank.homeGoals, 0);
    // The status comes from the last argument and not from the selected fixture, which has 1.
    EXPECT_EQ(blank.status, 5);
    EXPECT_EQ(blank.flags, 0);
    EXPECT_EQ(blank.couponColumns[1], 0);
    // The venue, referee, round and prediction carry over from the selected fixture, while teams,
    // score, flags and coupon columns start empty.
    EXPECT_EQ(blank.venue, league.globalField);
    EXPECT_EQ(blank.referee, league.referee);
    EXPECT_EQ(blank.round, 3);
    EXPECT_EQ(blank.prediction[2], 1234);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 1).homeTeam, league.teams[0]);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 1).sequence, 4);
    EXPECT_FALSE(insertBlankFixture(db, kMatchDay, 7, 0));
}

TEST_F(FixtureRules, TheStatusAdvanceMovesEveryListedFixtureOn) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 7);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 2);
    addFixture(db, kMatchDay, league.teams[4], league.teams[5], 4);
    std::uint16_t defaultStatus = 0;
    // Only the positions given are stepped: 7 wraps to 0 and 2 becomes 3. The default status
    // follows each step in turn, so it ends as 3, from the last one listed.
    advanceStatuses(db, kMatchDay, {0, 1}, defaultStatus);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).status, 0);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 1).status, 3);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 2).status, 4); // not listed
    EXPECT_TRUE(fixtureAt(db, kMatchDay, 0).flags & FixtureChangedSinceExport);
    EXPECT_EQ(defaultStatus, 3);
}

TEST_F(FixtureRules, TheListShowsTheCurrentRoundUnlessAllMatchesAreShown) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 0, 0, 0, false, 1);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 0, 0, 0, false, 0);
    addFixture(db, kMatchDay, league.teams[4], league.teams[5], 0, 0, 0, false, 1);
    // The current round starts as 0. The result holds positions in the date's full list, not in
    // the filtered one, so they can be passed to fixtureAt and the click and pick rules.
    EXPECT_EQ(listedFixtures(db, kMatchDay), (std::vector<std::uint32_t>{1}));
    db.setCurrentRound(1);
    EXPECT_EQ(listedFixtures(db, kMatchDay), (std::vector<std::uint32_t>{0, 2}));
    setOptionWord(db, ShowAllMatches);
    EXPECT_EQ(listedFixtures(db, kMatchDay), (std::vector<std::uint32_t>{0, 1, 2}));
    // Showing all matches lifts the filter on rounds, not the one on the date.
    EXPECT_TRUE(listedFixtures(db, packDate(1997, 8, 17)).empty());
}
