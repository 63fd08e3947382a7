// gvane-cli history and league new-season on three real seasons of the Premier League, made into
// three seasons of one data file the way a league secretary makes them: a season imported, a new
// season started from it, the next imported. Swansea City is renamed for the third season and
// joined to its old name by a team-name replacement. Every figure is checked against the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "cli/CliRun.h"
#include "cli/PdfText.h"
#include "cli/SeasonFiles.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::FileMatch;
using test::fileMatches;
using test::FileStanding;
using test::fileTable;
using test::seasonFile;

const char* const kFiles[] = {"2012-13-en.1.json", "2013-14-en.1.json", "2014-15-en.1.json"};
const char* const kLabels[] = {"2012/13", "2013/14", "2014/15"};
const std::map<std::string, std::string> kRenamed = {{"Swansea City", "Swansea City AFC"}};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = text.find('\n', from);
        out.push_back(text.substr(from, end - from));
        from = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::string quotedIfListed(const std::string& text) {
    return text.find(',') == std::string::npos ? text : "\"" + text + "\"";
}

class ThreeSeasons : public test::CliTest {
protected:
    void SetUp() override {
        ok(cli({"new", "PL.STK", "--league", "Premier", "--division", "Premier League"}));
        setDemotionPlaces(3);
        for (int season = 0; season < 3; ++season) {
            if (season > 0) ok(cli({"league", "PL.STK", "new-season", "Premier"}));
            if (season == 2) {
                renameTeam("Swansea City", "Swansea City AFC");
                ok(cli({"replace", "PL.STK", "add", "Swansea City", "Swansea City AFC"}));
            }
            ok(cli({"import", "PL.STK", seasonFile(kFiles[season]), "--division", "Premier League"}));
        }
    }

    void ok(const CliRun& run) { ASSERT_EQ(run.exitCode, 0) << run.err; }

    CliRun history(std::vector<std::string> args) {
        args.insert(args.begin(), {"history", "PL.STK"});
        CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run;
    }

    // As the window's division and team definitions change them.
    void setDemotionPlaces(int places) {
        DataOps data;
        ASSERT_TRUE(data.load(dir.file("PL.STK")));
        DivisionRecord division;
        ASSERT_TRUE(data.getDivision(0, division));
        division.places = static_cast<std::uint16_t>(places);
        ASSERT_GE(data.saveDivision(division), 0);
        ASSERT_TRUE(data.save(dir.file("PL.STK"), true));
    }
    void renameTeam(const std::string& from, const std::string& to) {
        DataOps data;
        ASSERT_TRUE(data.load(dir.file("PL.STK")));
        TeamRecord team;
        ASSERT_TRUE(data.findTeam(data.findTeamByName(from, true), team));
        setText(team.name, to);
        ASSERT_TRUE(data.saveTeam(team));
        ASSERT_TRUE(data.save(dir.file("PL.STK"), true));
    }

    static std::vector<FileMatch> season(int s) { return fileMatches(kFiles[s], s == 2 ? kRenamed : kNone); }
    static inline const std::map<std::string, std::string> kNone;
};

TEST_F(ThreeSeasons, TheSeasonsAreTheLeaguesOfOneNameInTheOrderOfTheirFirstMatchDay) {
    const std::vector<std::string> rows = lines(history({"seasons", "--csv"}).out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "#,Season,From,To,Divisions,Teams,Matches,State");
    for (int s = 0; s < 3; ++s) {
        const std::vector<FileMatch> matches = season(s);
        std::string first = matches.front().date, last = first;
        for (const FileMatch& m : matches) first = std::min(first, m.date), last = std::max(last, m.date);
        EXPECT_EQ(rows[s + 1], std::to_string(s + 1) + "," + kLabels[s] + "," + first + "," + last +
                                   ",1,20," + std::to_string(matches.size()) +
                                   (s == 2 ? ",\"finished, current\"" : ",finished"));
    }
}

TEST_F(ThreeSeasons, ChampionsAndTheRelegatedAreThoseOfTheFiles) {
    const std::vector<std::string> rows = lines(history({"champions", "--csv"}).out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Season,Division,Champions,Promoted,Relegated");
    for (int s = 0; s < 3; ++s) {
        const std::vector<FileStanding> table = fileTable(season(s));
        std::vector<std::string> down;
        for (std::size_t i = table.size() - 3; i < table.size(); ++i) down.push_back(table[i].team);
        EXPECT_EQ(rows[s + 1], std::string(kLabels[s]) + ",Premier League," + table.front().team + ",," +
                                   quotedIfListed(joined(down)));
    }
    // The three named are the files' own champions.
    EXPECT_NE(rows[1].find("Manchester United"), std::string::npos);
    EXPECT_NE(rows[2].find("Manchester City"), std::string::npos);
    EXPECT_NE(rows[3].find("Chelsea FC"), std::string::npos);
}

TEST_F(ThreeSeasons, HeadToHeadListsEveryMeetingOfTheFilesNewestFirst) {
    const std::vector<std::string> rows =
        lines(history({"head-to-head", "Arsenal FC", "Tottenham Hotspur", "--csv"}).out);
    std::vector<std::string> expected;
    int arsenal = 0, spurs = 0, drawn = 0;
    for (int s = 0; s < 3; ++s)
        for (const FileMatch& m : season(s)) {
            const bool arsenalHome = m.home == "Arsenal FC" && m.away == "Tottenham Hotspur";
            if (!arsenalHome && !(m.home == "Tottenham Hotspur" && m.away == "Arsenal FC")) continue;
            expected.insert(expected.begin(), m.date + "," + kLabels[s] + "," + m.home + "," + m.away + "," +
                                                  std::to_string(m.homeGoals) + "-" +
                                                  std::to_string(m.awayGoals));
            const int arsenalGoals = arsenalHome ? m.homeGoals : m.awayGoals;
            const int spursGoals = arsenalHome ? m.awayGoals : m.homeGoals;
            (arsenalGoals > spursGoals ? arsenal : arsenalGoals < spursGoals ? spurs : drawn) += 1;
        }
    ASSERT_EQ(expected.size(), 6u);
    expected.insert(expected.begin(), "Date,Season,Home,Away,Score");
    EXPECT_EQ(rows, expected);

    const std::string text = history({"head-to-head", "Arsenal FC", "Tottenham Hotspur"}).out;
    EXPECT_NE(text.find("played 6, Arsenal FC won " + std::to_string(arsenal) + ", drawn " +
                        std::to_string(drawn) + ", Tottenham Hotspur won " + std::to_string(spurs)),
              std::string::npos)
        << text;
}

TEST_F(ThreeSeasons, ARenamedTeamKeepsItsHistoryUnderEitherName) {
    std::vector<std::string> expected = {"Season,Team,Division,Pos,P,Pts,GD,P v now,W v now,D v now,L v now"};
    const std::vector<FileStanding> now = fileTable(season(2));
    std::set<std::string> opponents;
    for (const FileStanding& row : now) opponents.insert(row.team);
    opponents.erase("Swansea City AFC");
    for (int s = 0; s < 3; ++s) {
        const std::vector<FileStanding> table = fileTable(season(s));
        const std::string name = s == 2 ? "Swansea City AFC" : "Swansea City";
        const auto row =
            std::find_if(table.begin(), table.end(), [&](const FileStanding& r) { return r.team == name; });
        ASSERT_NE(row, table.end());
        int played = 0, won = 0, drawn = 0, lost = 0;
        for (const FileMatch& m : season(s)) {
            const bool home = m.home == name;
            if (!home && m.away != name) continue;
            // The opponents are this season's teams, their earlier names joined by the replacement.
            const std::string other = home ? m.away : m.home;
            if (!opponents.count(other == "Swansea City" ? "Swansea City AFC" : other)) continue;
            const int scored = home ? m.homeGoals : m.awayGoals, conceded = home ? m.awayGoals : m.homeGoals;
            ++played;
            (scored > conceded ? won : scored < conceded ? lost : drawn) += 1;
        }
        const int difference = row->goalsFor - row->goalsAgainst;
        expected.push_back(std::string(kLabels[s]) + "," + name + ",Premier League," +
                           std::to_string(row - table.begin() + 1) + "," + std::to_string(row->played) + "," +
                           std::to_string(row->points) + "," + (difference > 0 ? "+" : "") +
                           std::to_string(difference) + "," + std::to_string(played) + "," +
                           std::to_string(won) + "," + std::to_string(drawn) + "," + std::to_string(lost));
    }
    for (const char* name : {"Swansea City AFC", "Swansea City"})
        EXPECT_EQ(lines(history({"team", name, "--csv"}).out), expected) << name;
}

TEST_F(ThreeSeasons, TheAllTimeTableIsTheSumOfTheFilesTables) {
    struct Case {
        std::vector<std::string> options;
        int from, to, win; // seasons counted (0-based) and points for a win
    };
    const Case cases[] = {
        {{}, 0, 2, 3},
        {{"--from", "2", "--to", "2014/15", "--points", "2,1,1,1,0"}, 1, 2, 2},
        {{"--division", "Premier League", "--to", "1"}, 0, 0, 3},
    };
    for (const Case& c : cases) {
        std::map<std::string, FileStanding> sum;
        std::map<std::string, int> seasons;
        for (int s = c.from; s <= c.to; ++s)
            for (const FileStanding& row : fileTable(season(s))) {
                const std::string team = row.team == "Swansea City" ? "Swansea City AFC" : row.team;
                FileStanding& total = sum[team];
                total.team = team;
                total.played += row.played, total.won += row.won, total.drawn += row.drawn,
                    total.lost += row.lost;
                total.goalsFor += row.goalsFor, total.goalsAgainst += row.goalsAgainst;
                total.points += row.won * c.win + row.drawn;
                ++seasons[team];
            }
        std::vector<FileStanding> table;
        for (auto& [team, row] : sum) table.push_back(row);
        std::stable_sort(table.begin(), table.end(), [](const FileStanding& a, const FileStanding& b) {
            return std::tuple(a.points, a.goalsFor - a.goalsAgainst, a.goalsFor) >
                   std::tuple(b.points, b.goalsFor - b.goalsAgainst, b.goalsFor);
        });
        std::vector<std::string> expected = {"Pos,Team,Seasons,P,W,D,L,F,A,GD,Pts"};
        for (std::size_t i = 0; i < table.size(); ++i) {
            const FileStanding& r = table[i];
            const int difference = r.goalsFor - r.goalsAgainst;
            expected.push_back(std::to_string(i + 1) + "," + r.team + "," + std::to_string(seasons[r.team]) +
                               "," + std::to_string(r.played) + "," + std::to_string(r.won) + "," +
                               std::to_string(r.drawn) + "," + std::to_string(r.lost) + "," +
                               std::to_string(r.goalsFor) + "," + std::to_string(r.goalsAgainst) + "," +
                               (difference > 0 ? "+" : "") + std::to_string(difference) + "," +
                               std::to_string(r.points));
        }
        std::vector<std::string> args = {"all-time", "--csv"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(lines(history(args).out), expected);
    }
}

TEST_F(ThreeSeasons, WrongNamesAndSeasonsAreRefusedAndTheFileStaysAsItWas) {
    const std::string before = test::readFile(dir.file("PL.STK"));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"team", "Leeds United"}, "no season of \"Premier\" has a team named \"Leeds United\""},
        {{"head-to-head", "Arsenal FC", "Arsenal FC"}, "two different teams"},
        {{"all-time", "--from", "4"}, "there is no season \"4\""},
        {{"all-time", "--from", "3", "--to", "1"}, "--from names a season after"},
        {{"all-time", "--division", "Championship"}, "no season has a division named \"Championship\""},
        {{"all-time", "--points", "3,1"}, "--points takes five numbers"},
        {{"league-table"}, "unknown action"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"history", "PL.STK"});
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_EQ(test::readFile(dir.file("PL.STK")), before);
}

TEST_F(ThreeSeasons, ANewSeasonCarriesTheTeamsAndTheirSeasonAndHasNoFixtures) {
    const std::string before = test::readFile(dir.file("PL.STK"));
    const CliRun nowhere = cli({"league", "PL.STK", "new-season", "Nowhere"});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_NE(nowhere.err.find("there is no league named \"Nowhere\""), std::string::npos) << nowhere.err;
    EXPECT_EQ(test::readFile(dir.file("PL.STK")), before);

    ok(cli({"league", "PL.STK", "new-season", "Premier"}));
    DataOps data;
    ASSERT_TRUE(data.load(dir.file("PL.STK")));
    EXPECT_EQ(data.leagueCount(), 4u);
    EXPECT_EQ(data.matchDayCount(), 0u);
    TeamRecord team;
    ASSERT_TRUE(data.findTeam(data.findTeamByName("Chelsea FC", true), team));
    EXPECT_EQ(team.current.home.played + team.current.away.played, 0);
    EXPECT_EQ(team.lastSeason.home.played + team.lastSeason.away.played, 38);
    EXPECT_EQ(team.lastSeason.home.teamPoints + team.lastSeason.away.teamPoints,
              fileTable(season(2)).front().points * 10);
    // The new season, without match days, comes last and is current; --league finds it too.
    const std::vector<std::string> rows = lines(history({"seasons", "--league", "Premier", "--csv"}).out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4].substr(0, 6), "4,new,");
    EXPECT_NE(rows[4].find("to play, current"), std::string::npos);
    EXPECT_NE(rows[3].find(",finished"), std::string::npos);

    // --league names the competition: of its seasons the current one takes the import.
    test::writeFile(
        dir.file("first.json"),
        R"([{"date": "2015-08-08", "team1": "Chelsea FC", "team2": "Swansea City", "score": {"ft": [2, 2]}}])");
    ok(cli({"import", "PL.STK", "first.json", "--league", "Premier", "--division", "Premier League"}));
    const std::vector<std::string> after = lines(history({"seasons", "--csv"}).out);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[4], "4,2015,2015-08-08,2015-08-08,1,2,1,\"finished, current\"");
    EXPECT_EQ(after[3], rows[3]);
}

TEST_F(ThreeSeasons, TheSiteHasTheEarlierSeasonsTablesWrittenOnceAndTheNextFixturesMeetings) {
    ok(cli({"publish", "PL.STK", "site"}));
    const auto page = [&](const std::string& name) { return test::readFile(dir.file("site/" + name)); };

    const std::string seasons = page("seasons.html");
    for (const char* file : {"season-2012-13.html", "season-2013-14.html", "index.html"})
        EXPECT_NE(seasons.find(std::string("href=\"") + file + "\""), std::string::npos) << file;
    EXPECT_NE(page("index.html").find("href=\"seasons.html\""), std::string::npos);
    for (int s = 0; s < 2; ++s) {
        // The final table in the files' order, each team with its points.
        const std::string html = page(std::string("season-") + (s == 0 ? "2012-13" : "2013-14") + ".html");
        std::size_t at = 0;
        for (const FileStanding& row : fileTable(season(s))) {
            const std::size_t found = html.find("<th scope=\"row\">" + row.team + "</th>", at);
            ASSERT_NE(found, std::string::npos) << row.team << " in season " << s + 1;
            const std::size_t end = html.find("</tr>", found);
            EXPECT_NE(html.substr(found, end - found)
                          .rfind("<td class=\"n\">" + std::to_string(row.points) + "</td>"),
                      std::string::npos)
                << row.team;
            at = found;
        }
    }
    const std::string champions = page("champions.html");
    for (const char* champion : {"Manchester United", "Manchester City", "Chelsea FC"})
        EXPECT_NE(champions.find(std::string("<td>") + champion + "</td>"), std::string::npos) << champion;
    EXPECT_NE(champions.find("<caption>Champions of Premier"), std::string::npos);
    const std::string swansea = page("team-swansea-city-afc.html");
    EXPECT_NE(swansea.find("<h2>Seasons</h2>"), std::string::npos);
    EXPECT_NE(swansea.find("<th scope=\"row\">2012/13</th><td>Swansea City</td>"), std::string::npos) << swansea;

    // A fixture to come in the current season: its head-to-head goes on the division page, and
    // the earlier seasons' pages are left as they were.
    const std::filesystem::file_time_type written =
        std::filesystem::last_write_time(dir.file("site/season-2012-13.html"));
    const std::string before = page("season-2012-13.html");
    test::writeFile(dir.file("next.json"),
                    R"([{"date": "2015-05-30", "team1": "Chelsea FC", "team2": "Arsenal FC"}])");
    ok(cli({"import", "PL.STK", "next.json", "--division", "Premier League"}));
    ok(cli({"publish", "PL.STK", "site"}));
    EXPECT_EQ(page("season-2012-13.html"), before);
    EXPECT_EQ(std::filesystem::last_write_time(dir.file("site/season-2012-13.html")), written);
    int played = 0;
    for (int s = 0; s < 3; ++s)
        for (const FileMatch& m : season(s))
            played += (m.home == "Chelsea FC" && m.away == "Arsenal FC") ||
                      (m.home == "Arsenal FC" && m.away == "Chelsea FC");
    const std::string division = page("division-premier-league.html");
    EXPECT_NE(division.find("<h2>Head-to-head</h2>"), std::string::npos);
    EXPECT_NE(division.find("Chelsea FC v Arsenal FC: played " + std::to_string(played) + ", "),
              std::string::npos)
        << division;
}

TEST_F(ThreeSeasons, TheChampionsAndTheAllTimeTablePrintAsTheyRead) {
    for (const std::string report : {"champions", "all-time"}) {
        const CliRun printed = cli({"print", "PL.STK", report, "--pdf", report + ".pdf"});
        ASSERT_EQ(printed.exitCode, 0) << printed.err;
        const std::vector<std::string> pdf = test::collapsedLines(
            test::popplerOutput("pdftotext -layout '" + dir.file(report + ".pdf") + "' -"));
        // Every row of the terminal's table is a line of the printed one.
        const std::vector<std::string> rows = test::collapsedLines(history({report}).out);
        ASSERT_GT(rows.size(), 3u);
        for (std::size_t i = 2; i < rows.size(); ++i)
            EXPECT_NE(std::find(pdf.begin(), pdf.end(), rows[i]), pdf.end()) << report << ": " << rows[i];
    }
}

TEST_F(ThreeSeasons, TheFixtureListAndThePredictionsCanShowTheLastMeeting) {
    // Chelsea v Arsenal to come, on the pools coupon.
    test::writeFile(dir.file("next.json"),
                    R"([{"date": "2015-05-30", "team1": "Chelsea FC", "team2": "Arsenal FC"}])");
    ok(cli({"import", "PL.STK", "next.json", "--division", "Premier League"}));
    {
        DataOps data;
        ASSERT_TRUE(data.load(dir.file("PL.STK")));
        FixtureRecord fixture;
        ASSERT_TRUE(data.getFixture(packDate(2015, 5, 30), 0, fixture));
        fixture.flags |= FixtureOnCoupon;
        fixture.couponNumber = 1;
        ASSERT_TRUE(data.putFixture(packDate(2015, 5, 30), 0, fixture));
        ASSERT_TRUE(data.save(dir.file("PL.STK"), true));
    }
    // The newest meeting in the files, Chelsea's goals first, H where Chelsea was at home.
    std::string date, score;
    for (int s = 0; s < 3; ++s)
        for (const FileMatch& m : season(s)) {
            const bool home = m.home == "Chelsea FC" && m.away == "Arsenal FC";
            if (!home && !(m.home == "Arsenal FC" && m.away == "Chelsea FC")) continue;
            if (m.date < date) continue;
            date = m.date;
            score = std::to_string(home ? m.homeGoals : m.awayGoals) + "-" +
                    std::to_string(home ? m.awayGoals : m.homeGoals) + (home ? " H" : " A");
        }
    ASSERT_FALSE(date.empty());
    struct Case {
        std::vector<std::string> args;
        std::string shown;
    } const cases[] = {
        {{"fixtures", "20150530"}, "Last met " + date},
        {{"fixtures", "20150530"}, score},
        {{"predictions", "20150530"}, score},
    };
    for (const Case& c : cases) {
        for (const bool asked : {false, true}) {
            std::vector<std::string> args = {"print", "PL.STK"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            args.insert(args.end(), {"--pdf", "out.pdf"});
            if (asked) args.push_back("--last-meeting");
            ok(cli(args));
            const std::string text = test::popplerOutput("pdftotext -layout '" + dir.file("out.pdf") + "' -");
            EXPECT_EQ(text.find(c.shown) != std::string::npos, asked) << c.args[0] << ": " << text;
        }
    }
}

} // namespace
} // namespace goalvane
