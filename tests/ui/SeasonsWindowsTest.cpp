// The seasons kept in the file as the windows show them: the Match Review's head-to-head of the
// fixture's two clubs, the Team Review's seasons view and the main window's Seasons, over four
// seasons of one league.
#include "MainDlgFixture.h"
#include "UiTestSupport.h"

#include "../core/history/SeasonsDatabase.h"
#include "ui/fixtures/MatchRvwDlg.h"
#include "ui/fixtures/TeamRvwDlg.h"
#include "ui/main/SeasonsDlg.h"
#include "ui/widgets/HistoryTableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace goalvane;
using namespace goalvane::test;

namespace {

QStringList latin(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* text : texts) out << QString::fromLatin1(text);
    return out;
}

QStringList row(const QTableWidget& table, int r) {
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells << (table.item(r, c) ? table.item(r, c)->text() : QString());
    return cells;
}

// Alpha and Beta meet twice a season for three seasons; in the fourth, Beta has won at home and
// the return match is still to come. Gamma plays the first season only; Delta joins in the fourth.
void fourSeasons(SeasonsDatabase& db) {
    db.firstSeason("League", {"Alpha", "Beta", "Gamma"});
    db.play(packDate(2019, 8, 3),
            {{"Alpha", "Beta", 2, 0}, {"Beta", "Alpha", 1, 1}, {"Gamma", "Alpha", 0, 3}});
    db.newSeason();
    db.play(packDate(2020, 8, 1), {{"Alpha", "Beta", 0, 1}, {"Beta", "Alpha", 2, 2}});
    db.newSeason();
    db.play(packDate(2021, 8, 7), {{"Beta", "Alpha", 0, 4}, {"Alpha", "Beta", 3, 3}});
    db.newSeason();
    db.addTeam("Delta");
    db.play(packDate(2022, 8, 6),
            {{"Beta", "Alpha", 2, 1}, {"Alpha", "Delta", 1, 0}, {"Alpha", "Beta", -1, -1}});
}

class SeasonsInReviews : public ::testing::Test {
protected:
    SeasonsInReviews() { fourSeasons(db); }

    SeasonsDatabase db;
};

TEST_F(SeasonsInReviews, TheMatchReviewShowsTheLastSixMeetingsOfEverySeason) {
    FixtureRecord fixture{};
    const PackedDate day = packDate(2022, 8, 20);
    ASSERT_TRUE(db.data.getFixture(day, 0, fixture));
    const std::uint64_t changes = db.data.changeCount();
    MatchRvwDlg dialog(db.data, fixture, false);
    dialog.show();

    const auto* view = dialog.findChild<HistoryTableView*>(QStringLiteral("headToHead"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lines()->text(),
              QStringLiteral("Alpha v Beta\nplayed 7, Alpha won 2, drawn 3, Beta won 2, "
                             "goals 13-9"));
    const QTableWidget& table = *view->table();
    ASSERT_EQ(table.rowCount(), 6);
    EXPECT_EQ(row(table, 0), latin({"2022-08-06", "2022", "Beta", "Alpha", "2-1"}));
    EXPECT_EQ(row(table, 1).last(), QStringLiteral("3-3"));
    EXPECT_EQ(row(table, 5), latin({"2019-08-10", "2019", "Beta", "Alpha", "1-1"}));
    // Looking changed nothing, and the fixtures dialog's day is still current.
    EXPECT_EQ(db.data.changeCount(), changes);
    EXPECT_EQ(db.data.currentMatchDay(), day);
    saveScreenshot(dialog, QStringLiteral("match_review_head_to_head"));
}

TEST_F(SeasonsInReviews, TheTeamReviewsSeasonsViewHasEverySeasonTheTeamPlayed) {
    TeamRvwDlg dialog(db.data, db.data.findTeamByName("Alpha"));
    dialog.show();
    auto* tabs = dialog.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QTRY_VERIFY(dialog.seasonsView()->isVisible());
    const QTableWidget& table = *dialog.seasonsView()->table();
    ASSERT_EQ(table.rowCount(), 4);
    // Season, team, division, position, played, points, goal difference; then the record against
    // the teams Alpha faces now (Beta and Delta): Gamma's match of the first season is left out.
    // In 2022 Alpha leads Beta on 3 points by name.
    const QStringList expected[] = {
        latin({"2019", "Alpha", "One", "1", "3", "7", "+5", "2", "1", "1", "0"}),
        latin({"2020", "Alpha", "One", "2", "2", "1", "-1", "2", "0", "1", "1"}),
        latin({"2021", "Alpha", "One", "1", "2", "4", "+4", "2", "1", "1", "0"}),
        latin({"2022", "Alpha", "One", "1", "2", "3", "0", "2", "1", "0", "1"}),
    };
    for (int r = 0; r < 4; ++r) EXPECT_EQ(row(table, r), expected[r]) << r;
    EXPECT_EQ(dialog.seasonsView()->lines()->text(), QStringLiteral("Alpha in League"));
    saveScreenshot(dialog, QStringLiteral("team_review_seasons"));
}

} // namespace

TEST_F(MainDlgTest, TheSeasonsButtonShowsTheChampionsAndTheAllTimeTableAsChosen) {
    writeDataFile([](DataOps& data) {
        SeasonsDatabase db(data);
        fourSeasons(db);
    });
    open();
    bool shown = false;
    onNextModal<SeasonsDlg>([&](SeasonsDlg* seasons) {
        shown = true;
        const QTableWidget& champions = *seasons->championsView()->table();
        ASSERT_EQ(champions.rowCount(), 3); // the fourth season is still to finish
        EXPECT_EQ(row(champions, 0), latin({"2019", "One", "Alpha", "", ""}));
        EXPECT_EQ(row(champions, 1), latin({"2020", "One", "Beta", "", ""}));
        EXPECT_EQ(row(champions, 2), latin({"2021", "One", "Alpha", "", ""}));
        saveScreenshot(*seasons, QStringLiteral("seasons_champions"));

        seasons->views()->setCurrentIndex(1);
        const QTableWidget& table = *seasons->allTimeView()->table();
        const auto column = [&](int c) {
            QStringList texts;
            for (int r = 0; r < table.rowCount(); ++r) texts << table.item(r, c)->text();
            return texts;
        };
        // Every season with its own points: Delta and Gamma on none, by goal difference.
        EXPECT_EQ(column(1), latin({"Alpha", "Beta", "Delta", "Gamma"}));
        EXPECT_EQ(column(10), latin({"15", "9", "0", "0"}));
        EXPECT_EQ(row(table, 0), latin({"1", "Alpha", "4", "9", "4", "3", "2", "17", "9", "+8", "15"}));
        saveScreenshot(*seasons, QStringLiteral("seasons_all_time"));
        // The last two seasons only.
        seasons->fromChoice()->setCurrentIndex(2);
        EXPECT_EQ(column(1), latin({"Alpha", "Beta", "Delta"}));
        EXPECT_EQ(column(10), latin({"7", "4", "0"}));
        QTest::mouseClick(controlOf(*seasons, SeasonsDlg::ReturnButton), Qt::LeftButton);
    });
    button(MainDlg::LeagueSeasons)->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(db->isDirty());
}
