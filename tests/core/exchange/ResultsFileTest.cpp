/*
 * Checks the reading of results files in two formats, football-data CSV and openfootball JSON.
 * resultsFormatOf picks the format from the opening text, and a reader then turns the text into a
 * list of matches. Faults are kept at two levels: a damaged row or match carries its own rejection
 * while the others are still read, but a file that lacks what every fixture needs is refused as a
 * whole and yields no matches.
 */
#include "exchange/ResultsFile.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

// "date home-away h:a" for a played match, "date home-away -" for one not played, or "! reason".
std::vector<std::string> summary(const ResultsFile& file) {
    std::vector<std::string> out;
    for (const ResultsMatch& m : file.matches) {
        // A rejected match is shown by its reason alone, so the tests promise nothing about its
        // other members.
        if (!m.rejection.empty()) {
            out.push_back("! " + m.rejection);
            continue;
        }
        // The year sits above bit 16, then month and day take a byte each. They print without
        // leading zeros, so 14/08/99 becomes "1999-8-14".
        std::string line = std::to_string(m.date >> 16) + "-" + std::to_string((m.date >> 8) & 0xFF) + "-" +
                           std::to_string(m.date & 0xFF) + " " + m.homeTeam + "-" + m.awayTeam + " ";
        line += m.played ? std::to_string(m.homeGoals) + ":" + std::to_string(m.awayGoals) : std::string("-");
        if (!m.referee.empty()) line += " ref " + m.referee;
        out.push_back(line);
    }
    return out;
}

using Lines = std::vector<std::string>;

TEST(ResultsFile, TellsTheFormatsApartByContent) {
    struct Case {
        const char* head;
        ResultsFormat format;
    };
    // Single signs are not enough to choose a format. "[Results]" starts with a bracket like a
    // JSON array but is not one, and the exchange line with a team called "Date" has that word
    // between commas without being a CSV header. A byte order mark and blank lines in front are
    // skipped.
    const Case cases[] = {
        {"Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n", ResultsFormat::FootballDataCsv},
        {"\xEF\xBB\xBF" "Date,Time,Home,Away,HG,AG,Res\n", ResultsFormat::FootballDataCsv},
        {"\r\n\nDiv,Date,HT,AT,FTHG,FTAG\r\n", ResultsFormat::FootballDataCsv}, // blank lines first
        {"Div,Date,HomeTeam\rE0,14/08/99,A", ResultsFormat::FootballDataCsv},   // CR-only line ends
        {"[\n  {\"date\": \"2020-09-12\"", ResultsFormat::OpenFootballJson},
        {"[Results]\r\n1997.08.16.00:Town A:2:1:Town B:1:::::0\r\n", ResultsFormat::None},
        {"Name,Club,Position,Goals\n", ResultsFormat::None},
        {"Div,Date,Nothing\n", ResultsFormat::FootballDataCsv}, // refused later for its columns
        {"  \n{\"name\": \"English Premier League 2020/21\"", ResultsFormat::OpenFootballJson},
        {"FILE(SOCCER.STK)\r\n1997.08.16.00:Town A:2:1:Town B:1:::::0\r\n", ResultsFormat::None},
        {"1997.08.16.00,Date,2,1,Town B,1,,,,,0\n", ResultsFormat::None},
        {"", ResultsFormat::None},
    };
    for (const Case& c : cases) EXPECT_EQ(resultsFormatOf(c.head), c.format) << c.head;
}

TEST(ResultsFile, ReadsTheFootballDataDialects) {
    struct Case {
        const char* what;
        const char* text;
        Lines matches;
    };
    // Two-digit years fall into both centuries: 99 is read as 1999 and 05 as 2005. A row with both
    // scores blank is a match not yet played, but the row that ends after one score is rejected.
    // The Greek header needs care because HT names the home team while HTHG and HTAG hold
    // half-time goals.
    const Case cases[] = {
        {"HomeTeam spellings, a BOM, two-digit years, CR LF, a referee",
         "\xEF\xBB\xBF" "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,Referee,B365H\r\n"
         "E0,14/08/99,Arsenal,Leicester,2,1,H,1,M Dean,1.5\r\n"
         "E0,01/01/05,Chelsea,Spurs,0,0,D,0,,2.1\r\n",
         {"1999-8-14 Arsenal-Leicester 2:1 ref M Dean", "2005-1-1 Chelsea-Spurs 0:0"}},
        {"Home spellings, four-digit years, a time, a quoted name with a comma, empty trailing rows",
         "Country,League,Season,Date,Time,Home,Away,HG,AG,Res\n"
         "England,Premier,2020/2021,12/09/2020,12:30,\"Brighton, Hove\",Chelsea,1,3,A\n"
         ",,,,,,,,,\n"
         ",,,,,,,,,\n",
         {"2020-9-12 Brighton, Hove-Chelsea 1:3"}},
        {"a row without a score is a match not yet played; damaged rows are rejected matches",
         "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n"
         "E0,20/05/23,Wolves,Everton,,\n"
         "E0,31/02/23,Wolves,Everton,1,1\n"
         "E0,21/05/23,Wolves,Everton,x,1\n"
         "E0,21/05/23,,Everton,1,1\n"
         "E0,22/05/23,Wolves,Everton,1\n",
         {"2023-5-20 Wolves-Everton -", "! the date is not a real date as dd/mm/yy or dd/mm/yyyy",
          "! the score is not two numbers 0 to 32767", "! a team name is blank",
          "! the score is not two numbers 0 to 32767"}},
        {"Greek team columns HT and AT beside the half-time goals, a blank first line, CR-only line ends",
         "\rDiv,Date,HT,AT,FTHG,FTAG,HTHG,HTAG\rG1,24/08/24,AEK,PAOK,2,1,1,0\rG1,25/08/24,Aris,OFI,0,0,0,0\r",
         {"2024-8-24 AEK-PAOK 2:1", "2024-8-25 Aris-OFI 0:0"}},
    };
    for (const Case& c : cases) {
        const ResultsFile file = readFootballDataCsv(c.text);
        // Even the text with four damaged rows is not refused; its faults appear only among the
        // matches.
        EXPECT_EQ(file.refusal, "") << c.what;
        EXPECT_EQ(summary(file), c.matches) << c.what;
    }
    EXPECT_EQ(readFootballDataCsv("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,20/05/23,A,B,1,1\n").matches[0].lineNumber,
              2);
}

TEST(ResultsFile, ReadsTheOpenFootballSeasonFiles) {
    struct Case {
        const char* what;
        const char* text;
        Lines matches;
    };
    // A missing score, a null "ft" and null "score1" and "score2" all mean not yet played. A score
    // that is there but has a negative number or only one entry is rejected. Team names stay in
    // UTF-8 here, as the two bytes of the ü in München show. The bare array is accepted because it
    // holds a real match; only its stray 7 is rejected.
    const Case cases[] = {
        {"matches, with a match not yet played and one with a null score",
         R"({"name": "Premier League 2020/21", "matches": [
              {"round": "Matchday 1", "date": "2020-09-12", "time": "12:30", "team1": "Fulham FC",
               "team2": "Arsenal FC", "score": {"ht": [0, 1], "ft": [0, 3]}},
              {"round": "Matchday 38", "date": "2021-05-23", "team1": "Leeds United FC", "team2": "West Bromwich Albion FC"},
              {"round": "Matchday 38", "date": "2021-05-23", "team1": "Arsenal FC", "team2": "Brighton & Hove Albion FC",
               "score": {"ft": null}}]})",
         {"2020-9-12 Fulham FC-Arsenal FC 0:3", "2021-5-23 Leeds United FC-West Bromwich Albion FC -",
          "2021-5-23 Arsenal FC-Brighton & Hove Albion FC -"}},
        {"rounds, with older team objects and score1/score2",
         R"({"name": "Bundesliga 2013/14", "rounds": [
              {"name": "1. Spieltag", "matches": [
                {"date": "2013-08-09", "team1": {"key": "bayern", "name": "Bayern München"},
                 "team2": {"key": "gladbach", "name": "Gladbach"}, "score1": 3, "score2": 1}]},
              {"name": "2. Spieltag", "matches": [
                {"date": "2013-08-17", "team1": "Gladbach", "team2": "Hannover", "score": {"ft": [3, 0]}},
                {"date": "2013-08-17", "team1": "Gladbach", "team2": "Hannover", "score1": null, "score2": null}]}]})",
         {"2013-8-9 Bayern M\xC3\xBCnchen-Gladbach 3:1", "2013-8-17 Gladbach-Hannover 3:0",
          "2013-8-17 Gladbach-Hannover -"}},
        {"a bare array of matches",
         R"([{"date": "2021-02-03", "team1": "A", "team2": "B", "score": {"ft": [2, 1]}}, 7])",
         {"2021-2-3 A-B 2:1", "! the match is not a JSON object"}},
        {"damaged matches are rejected matches",
         R"({"matches": [{"date": "2021-02-30", "team1": "A", "team2": "B"},
                         {"date": "2021-02-03", "team1": "A", "team2": "B", "score": {"ft": [1, -1]}},
                         {"date": "2021-02-03", "team1": "A", "team2": "B", "score": {"ft": [1]}},
                         {"date": "2021-02-03", "team2": "B"}, 7]})",
         {"! the date is not a real date as YYYY-MM-DD", "! the score is not two numbers 0 to 32767",
          "! the score is not two numbers 0 to 32767", "! a team name is blank",
          "! the match is not a JSON object"}},
    };
    for (const Case& c : cases) {
        const ResultsFile file = readOpenFootballJson(c.text);
        EXPECT_EQ(file.refusal, "") << c.what;
        EXPECT_EQ(summary(file), c.matches) << c.what;
    }
}

TEST(ResultsFile, RefusesADamagedFileOrOneWithoutWhatAFixtureNeeds) {
    struct Case {
        ResultsFormat format;
        std::string text;
        const char* refusal;
    };
    const Case cases[] = {
        {ResultsFormat::OpenFootballJson, "{\"matches\": " + std::string(40, '[') + std::string(40, ']') + "}",
         "it nests deeper than a season file does"},
        {ResultsFormat::OpenFootballJson, R"({"matches": [{"date": "2020-01-01", "score": {"ft": [1e999, 0]}}]})",
         "it is not JSON text a season file can hold"},
        {ResultsFormat::OpenFootballJson, "{\"matches\": [\n{\"date\": \"2020-09-12\", \"team1\": \"Ful",
         "it is not whole JSON text (it breaks off or goes wrong at line 2)"},
        {ResultsFormat::OpenFootballJson, "{\"name\": \"x\"}", "it has no \"matches\" and no \"rounds\""},
        {ResultsFormat::OpenFootballJson, "[{\"name\": \"Messi\", \"goals\": 30}, {\"name\": \"Kane\"}]",
         "it is an array of something other than matches"},
        {ResultsFormat::OpenFootballJson, "[1, 2, 3]", "it is an array of something other than matches"},
        {ResultsFormat::FootballDataCsv, "Div,Date,HomeTeam,AwayTeam,FTR\nE0,14/08/99,A,B,H\n",
         "it has no FTHG (or HG) column"},
        {ResultsFormat::FootballDataCsv, "Div,Date,Home,FTHG,FTAG\n", "it has no AwayTeam (or Away, AT) column"},
        {ResultsFormat::FootballDataCsv, "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,\"open", "not closed"},
    };
    for (const Case& c : cases) {
        // The format is handed in and not detected, so each text is sure to reach the reader whose
        // refusal is being tested.
        const ResultsFile file = readResultsFile(c.text, c.format);
        // A part of the refusal is enough, which lets the case of the open quote check just "not
        // closed" without fixing the rest of the sentence.
        EXPECT_NE(file.refusal.find(c.refusal), std::string::npos) << c.text << ": " << file.refusal;
        // A refusal must leave no matches behind, also when the fault comes after text that was
        // readable, so that a caller cannot store half a file.
        EXPECT_TRUE(file.matches.empty());
    }
}

} // namespace
} // namespace goalvane
