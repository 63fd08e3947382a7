#pragma once

// What the match review and team review tests share: a small league with a table
// configuration, team statistics and colours, and Town A's season of fixtures.

#include "UiTestSupport.h"

#include "league/FixedText.h"
#include "league/StatisticIds.h"
#include "support/TestLeague.h"

#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace goalvane::test {

constexpr PackedDate kAug16 = packDate(1997, 8, 16);
constexpr PackedDate kAug23 = packDate(1997, 8, 23);
constexpr PackedDate kAug30 = packDate(1997, 8, 30);
constexpr PackedDate kSep06 = packDate(1997, 9, 6);

// COLORREF values (0x00BBGGRR) of the teams' colours.
constexpr std::uint32_t kTownANormal = 0x0000C0;
constexpr std::uint32_t kTownADisable = 0x8080FF;
constexpr std::uint32_t kOtherNormal = 0x008000;
constexpr std::uint32_t kOtherDisable = 0x80FF80;

template <class T = QWidget> T* reviewControl(QWidget& window, int id) {
    return window.findChild<T*>(QStringLiteral("c%1").arg(id));
}

inline QString textOfControl(QWidget& window, int id) {
    const QLabel* label = reviewControl<QLabel>(window, id);
    return label ? label->text() : QStringLiteral("<no control c%1>").arg(id);
}

// Town A plays Town B at home on Aug 16 (2-1, pools match 3), away at City C on Aug 23, and
// twice on Aug 30: at home to City C in round 1 (entered first, so first in the day's list) and
// away at Town B in round 0 ("Postponed"). Other teams play on Aug 30 and Sep 06.
// Table pages: page 1 (index 0) shows Ply, Pts, GD and P-0; page 8 (index 7) away goals "For".
struct ReviewLeague {
    TestLeague league;

    ReviewLeague() {
        MainTableConfig config;
        league.data.getTableConfig(config);
        const char* statuses[8] = {"Not Played", "Played",  "Postponed", "Abandoned",
                                   "Void",       "Awarded", "Replayed",  "Cancelled"};
        for (int s = 0; s < 8; ++s) setText(config.statusNames[s], statuses[s]);
        for (int p = 0; p < 8; ++p) {
            setText(config.legend1[p], "Results " + std::to_string(p + 1));
            setText(config.legend2[p], "Form " + std::to_string(p + 1));
            for (int c = 0; c < 12; ++c) {
                setText(config.titles[p][c], "");
                config.statistics[p][c] = 0;
                config.sides[p][c] = 0;
            }
        }
        const struct {
            int page, column;
            const char* title;
            int statistic, sides;
        } columns[] = {{0, 0, "Ply", Statistic::Played, SideBoth},
                       {0, 1, "Pts", Statistic::TeamPoints, SideBoth},
                       {0, 2, "GD", Statistic::GoalDifference, SideHome},
                       {0, 3, "P-0", Statistic::Position0, SideBoth},
                       {7, 0, "For", Statistic::GoalsFor, SideAway}};
        for (const auto& c : columns) {
            setText(config.titles[c.page][c.column], c.title);
            config.statistics[c.page][c.column] = static_cast<std::int16_t>(c.statistic);
            config.sides[c.page][c.column] = static_cast<std::uint8_t>(c.sides);
        }
        config.currentPage = 0;
        config.matchReviewPages = 0; // page 1 for both teams
        league.data.putTableConfig(config);

        for (const char* name : {"Town A", "Town B", "City C", "Rovers D", "United E"}) {
            const bool townA = std::string(name) == "Town A";
            changeTeam(name, [townA](TeamRecord& team) {
                team.colourNormal = townA ? kTownANormal : kOtherNormal;
                team.colourDisable = townA ? kTownADisable : kOtherDisable;
                std::memset(team.current.positions, kNoPositionEntry, sizeof team.current.positions);
            });
        }
        changeTeam("Town A", [](TeamRecord& team) {
            team.current.home.played = 3;
            team.current.home.teamPoints = 70;
            team.current.home.goalsFor = 5;
            team.current.home.goalsAgainst = 2;
            team.current.away.played = 2;
            team.current.away.teamPoints = 30;
            team.current.away.goalsFor = 4;
            team.current.positions[0] = 2;
        });
        changeTeam("Town B", [](TeamRecord& team) {
            team.current.home.played = 2;
            team.current.home.goalsFor = 1;
            team.current.home.goalsAgainst = 4;
            team.current.away.goalsFor = 6;
        });

        FixtureRecord pools = league.fixture("Town A", "Town B", 0, 2, 1, 1);
        pools.flags = FixtureOnCoupon;
        pools.couponNumber = 3;
        league.add(kAug16, pools);
        league.add(kAug23, league.fixture("City C", "Town A"));
        league.add(kAug30, league.fixture("Town A", "City C", 1));
        league.add(kAug30, league.fixture("Town B", "Town A", 0, 0, 0, 2));
        league.add(kAug30, league.fixture("Rovers D", "United E"));
        league.add(kSep06, league.fixture("Town B", "City C"));
    }

    DataOps& db() { return league.data; }
    std::uint32_t id(const std::string& name) const { return league.id(name); }

    template <class F> void changeTeam(const std::string& name, F change) {
        TeamRecord team;
        TeamIndexEntry where;
        ASSERT_TRUE(league.data.findTeam(league.id(name), team, &where));
        change(team);
        ASSERT_TRUE(league.data.putTeam(where.teamsStack, where.index, team));
    }

    FixtureRecord fixtureAt(PackedDate date, std::uint32_t index) {
        FixtureRecord f{};
        EXPECT_TRUE(league.data.getFixture(date, index, f));
        return f;
    }

    void setReviewSelection(int bits) { league.data.setSetting16(SettingTeamReview, bits); }
    int reviewSelection() { return league.data.getSetting16(SettingTeamReview); }
};

} // namespace goalvane::test
