// Looking through every window of a database changes none of its data, and the file is not
// written before the end: the selections that moved meanwhile go with the end.

#include "MainDlgFixture.h"
#include "StatsDlgSeason.h"
#include "support/TempDir.h"

#include "ui/fixtures/FixtureDlg.h"
#include "ui/fixtures/TeamRvwDlg.h"
#include "ui/predict/GraphDlg.h"
#include "ui/predict/PredDlg.h"
#include "ui/predict/StatsDlg.h"

namespace goalvane::test {
namespace {

TEST_F(MainDlgTest, LookingThroughEveryWindowChangesNoDataAndSavesNothingBeforeTheEnd) {
    runCli({QStringLiteral("demo"), QString::fromStdString(path("soccer.stk"))});
    MainDlg& window = open();
    const std::string before = test::readFile(path("soccer.stk"));
    const std::uint64_t changes = db->changeCount();

    std::vector<PackedDate> days;
    MatchDayRecord day;
    for (std::uint32_t i = 0; db->getMatchDay(i, day); ++i) days.push_back(day.date);
    ASSERT_FALSE(days.empty());
    LeagueRecord league{};
    db->findLeague(db->currentLeague(), &league);
    PoolsPoints points;
    std::memcpy(points.data(), league.poolsPoints, sizeof points); // a packed field

    {
        FixtureDlg fixtures(*db, *settings, &window);
        fixtures.initialise();
        for (const PackedDate date : days) fixtures.setFixtureDate(date);
    }
    window.refresh();
    {
        PredDlg predictions(*db, *settings, days.front(), points, &window);
        predictions.initialise();
        for (const PackedDate date : days) predictions.setPredictionDate(date);
    }
    window.refresh();
    {
        StatsDlg statistics(*db, days.back(), points, &window);
        statistics.setDateRange(days.front(), days.back());
        GraphDlg graph(*db, days.back(), points, &window);
        graph.setDateRange(days.front(), days.back());
    }
    std::vector<std::uint32_t> teams;
    TeamRecord team;
    for (std::uint32_t i = 0; db->getTeam(i, team); ++i) teams.push_back(team.id);
    for (const std::uint32_t id : teams) TeamRvwDlg review(*db, id, &window);
    window.rowPicked(3);
    window.command(MainDlg::NextPage);
    window.refresh();

    EXPECT_EQ(db->changeCount(), changes);
    EXPECT_TRUE(test::readFile(path("soccer.stk")) == before);
    const std::uint32_t picked = db->currentTeam();
    window.command(MainDlg::ExitButton);
    DataOps saved(nullptr);
    ASSERT_TRUE(saved.load(path("soccer.stk")));
    EXPECT_EQ(saved.currentTeam(), picked);
}

} // namespace
} // namespace goalvane::test
