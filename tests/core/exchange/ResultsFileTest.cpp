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
    const Case cases[] = {
        {"Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n", ResultsFormat::Csv},
        {"\xEF\xBB\xBF" "Date,Time,Home,Away,HG,AG,Res\n", ResultsFormat::Csv},
        {"\r\n\nDiv,Date,HT,AT,FTHG,FTAG\r\n", ResultsFormat::Csv}, // blank lines first
        {"Div,Date,HomeTeam\rE0,14/08/99,A", ResultsFormat::Csv},   // CR-only line ends
        {"[\n  {\"date\": \"2020-09-12\"", ResultsFormat::OpenFootballJson},
        {"[Results]\r\n1997.08.16.00:Town A:2:1:Town B:1:::::0\r\n", ResultsFormat::None},
        {"Name,Club,Position,Goals\n", ResultsFormat::None},
        {"Div,Date,Nothing\n", ResultsFormat::Csv}, // refused later for its columns
        {"HT,AT,Score\n", ResultsFormat::Csv},            // every role's names count, and the groups'
        {"Season,tournament,Score\n", ResultsFormat::Csv},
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
         {"2023-5-20 Wolves-Everton -", "! the date is not a real date as YYYY-MM-DD, dd/mm/yyyy, dd.mm.yyyy or Mmm d yyyy",
          "! the score is not two whole numbers 0 to 32767", "! a team name is blank",
          "! the score is not two whole numbers 0 to 32767"}},
        {"Greek team columns HT and AT beside the half-time goals, a blank first line, CR-only line ends",
         "\rDiv,Date,HT,AT,FTHG,FTAG,HTHG,HTAG\rG1,24/08/24,AEK,PAOK,2,1,1,0\rG1,25/08/24,Aris,OFI,0,0,0,0\r",
         {"2024-8-24 AEK-PAOK 2:1", "2024-8-25 Aris-OFI 0:0"}},
    };
    for (const Case& c : cases) {
        const ResultsFile file = readResultsCsv(c.text);
        EXPECT_EQ(file.refusal, "") << c.what;
        EXPECT_EQ(summary(file), c.matches) << c.what;
    }
    EXPECT_EQ(readResultsCsv("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,20/05/23,A,B,1,1\n").matches[0].lineNumber,
              2);
}

TEST(ResultsFile, ReadsTheOpenFootballSeasonFiles) {
    struct Case {
        const char* what;
        const char* text;
        Lines matches;
    };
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
        {"escapes in names, and members passed over whatever they hold",
         R"({"name": "x", "extra": [{"deep": [[1.5e3, true, null, "\""]]}], "matches": [
              {"date": "2013-08-09", "team1": "Bayern M\u00fcnchen", "team2": "\ud83d\ude00 FC \"Q\"",
               "lineup1": [{"name": "A", "minute": -12}], "score": {"ft": [3, 1], "et": [4, 1]}}]})",
         {"2013-8-9 Bayern M\xC3\xBCnchen-\xF0\x9F\x98\x80 FC \"Q\" 3:1"}},
        {"a bare array of matches",
         R"([{"date": "2021-02-03", "team1": "A", "team2": "B", "score": {"ft": [2, 1]}}, 7])",
         {"2021-2-3 A-B 2:1", "! the match is not a JSON object"}},
        {"damaged matches are rejected matches",
         R"({"matches": [{"date": "2021-02-30", "team1": "A", "team2": "B"},
                         {"date": "2021-02-03", "team1": "A", "team2": "B", "score": {"ft": [1, -1]}},
                         {"date": "2021-02-03", "team1": "A", "team2": "B", "score": {"ft": [1]}},
                         {"date": "2021-02-03", "team2": "B"}, 7]})",
         {"! the date is not a real date as YYYY-MM-DD", "! the score is not two whole numbers 0 to 32767",
          "! the score is not two whole numbers 0 to 32767", "! a team name is blank",
          "! the match is not a JSON object"}},
    };
    for (const Case& c : cases) {
        const ResultsFile file = readOpenFootballJson(c.text);
        EXPECT_EQ(file.refusal, "") << c.what;
        EXPECT_EQ(summary(file), c.matches) << c.what;
    }
    // A match's text for the error file is the file's own.
    const std::string_view season = R"({"matches": [ {"date": "2021-02-30", "team1": "A",  "team2": "B"} ]})";
    EXPECT_EQ(readOpenFootballJson(season).matches.at(0).text, R"({"date": "2021-02-30", "team1": "A",  "team2": "B"})");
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
        {ResultsFormat::OpenFootballJson, R"({"matches": [{"team1": "\udc00"}]})", "goes wrong at line 1"},
        {ResultsFormat::OpenFootballJson, "{\"matches\": [{\"team1\": \"a\tb\"}]}", "goes wrong at line 1"},
        {ResultsFormat::OpenFootballJson, "{\"matches\": [{\"x\": 01}]}", "goes wrong at line 1"},
        {ResultsFormat::OpenFootballJson, "{\"matches\": [{\"x\": 1e999}]}", "it is not JSON text a season file can hold"},
        {ResultsFormat::OpenFootballJson, "{\"matches\": []} x", "goes wrong at line 1"},
        {ResultsFormat::Csv, "Div,Date,HomeTeam,AwayTeam,FTR\nE0,14/08/99,A,B,H\n",
         "its columns are Div, Date, HomeTeam, AwayTeam, FTR"},
        {ResultsFormat::Csv, "Div,Date,Home,FTHG,FTAG\n", "its columns are Div, Date, Home, FTHG, FTAG"},
        {ResultsFormat::Csv, "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,\"open", "not closed"},
    };
    for (const Case& c : cases) {
        const ResultsFile file = readResultsFile(c.text, c.format);
        EXPECT_NE(file.refusal.find(c.refusal), std::string::npos) << c.text << ": " << file.refusal;
        EXPECT_TRUE(file.matches.empty());
    }
}

TEST(ResultsFile, ReadsThePublicLayoutsDateFormsAndDecimalScores) {
    struct Case {
        const char* what;
        const char* text;
        Lines matches;
    };
    const Case cases[] = {
        {"football-data with ISO dates and decimal scores",
         "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,2018-08-10,Man United,Leicester,2.0,1.0\nE0,2018-08-11,Fulham,Spurs,,\n",
         {"2018-8-10 Man United-Leicester 2:1", "2018-8-11 Fulham-Spurs -"}},
        {"dotted dates, four- and two-digit years",
         "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nD1,24.08.2018,Bayern,Hoffenheim,3,1\nD1,25.08.18,Hertha,Schalke,2,0\n",
         {"2018-8-24 Bayern-Hoffenheim 3:1", "2018-8-25 Hertha-Schalke 2:0"}},
        {"footballcsv: weekday dates, one score column, a half-time score beside it",
         "Round,Date,Team 1,FT,HT,Team 2\n1,Fri Aug 10 2018,Manchester United FC,2-1,1-0,Leicester City FC\n"
         "38,Sun May 12 2019,Brighton,,,Manchester City FC\n",
         {"2018-8-10 Manchester United FC-Leicester City FC 2:1", "2019-5-12 Brighton-Manchester City FC -"}},
        {"engsoccerdata, one division of one season",
         "Date,Season,home,visitor,FT,hgoal,vgoal,division,tier,totgoal,goaldif,result\n"
         "1888-09-08,1888,Bolton Wanderers,Derby County,3-6,3,6,1,1,9,-3,A\n",
         {"1888-9-8 Bolton Wanderers-Derby County 3:6"}},
        {"international results of one tournament",
         "date,home_team,away_team,home_score,away_score,tournament,city,country,neutral\n"
         "1974-02-17,Tahiti,New Caledonia,2,1,Friendly,Papeete,Tahiti,FALSE\n",
         {"1974-2-17 Tahiti-New Caledonia 2:1"}},
        {"US dates: one that reads only month first turns the whole column",
         "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,08/10/2018,Man United,Leicester,2,1\nE0,08/25/2018,Fulham,Spurs,0,0\n",
         {"2018-8-10 Man United-Leicester 2:1", "2018-8-25 Fulham-Spurs 0:0"}},
        {"a score that is no whole number, and dates of no form",
         "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,2018-08-10,A,B,2.5,1\nE0,2018/08/10,A,B,1,1\nE0,10 August,A,B,1,1\n",
         {"! the score is not two whole numbers 0 to 32767",
          "! the date is not a real date as YYYY-MM-DD, dd/mm/yyyy, dd.mm.yyyy or Mmm d yyyy",
          "! the date is not a real date as YYYY-MM-DD, dd/mm/yyyy, dd.mm.yyyy or Mmm d yyyy"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resultsFormatOf(c.text), ResultsFormat::Csv) << c.what;
        const ResultsFile file = readResultsCsv(c.text);
        EXPECT_EQ(file.refusal, "") << c.what;
        EXPECT_EQ(summary(file), c.matches) << c.what;
    }
    EXPECT_EQ(readResultsCsv("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,08/13/2018,A,B,2,1\n").notes,
              Lines{"the dates of its Date column are read as mm/dd/yyyy (US order), as some of them can be read no "
                    "other way"});
    EXPECT_TRUE(readResultsCsv("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,08/10/2018,A,B,2,1\n").notes.empty());
}

TEST(ResultsFile, ColumnsNamedAndRowsPickedReadAFileOfAnyLayout) {
    struct Case {
        const char* what;
        ResultsSelection selection;
        const char* text;
        Lines matches;
        int notSelected;
    };
    const char* const twoDivisions = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,10/08/18,A,B,1,0\nE1,10/08/18,C,D,2,2\n"
                                     "E0,11/08/18,B,A,0,3\n";
    const Case cases[] = {
        {"columns of other names, the score as one",
         {{{CsvRole::Date, "Played on"}, {CsvRole::Home, "Host"}, {CsvRole::Away, "Guest"}, {CsvRole::Score, "Result"}},
          {}},
         "Played on,Host,Guest,Result\n2020-01-04,Leon,Pachuca,1-0\n",
         {"2020-1-4 Leon-Pachuca 1:0"},
         0},
        {"a named column wins over the layout's own",
         {{{CsvRole::HomeGoals, "HTHG"}, {CsvRole::AwayGoals, "HTAG"}}, {}},
         "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,HTHG,HTAG\nE0,10/08/18,A,B,3,1,1,0\n",
         {"2018-8-10 A-B 1:0"},
         0},
        {"rows picked by their division", {{}, {{"Div", "E0"}}}, twoDivisions,
         {"2018-8-10 A-B 1:0", "2018-8-11 B-A 0:3"}, 1},
    };
    for (const Case& c : cases) {
        const ResultsFile file = readResultsFile(c.text, ResultsFormat::Csv, c.selection);
        EXPECT_EQ(file.refusal, "") << c.what;
        EXPECT_EQ(summary(file), c.matches) << c.what;
        EXPECT_EQ(file.notSelected, c.notSelected) << c.what;
    }
}

TEST(ResultsFile, RefusesAFileOfSeveralTablesOrOfDatesOfBothOrders) {
    struct Case {
        const char* text;
        ResultsSelection selection;
        const char* refusal;
    };
    const Case cases[] = {
        {"Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,10/08/18,A,B,1,0\nE1,10/08/18,C,D,2,2\nE0,11/08/18,B,A,0,3\n", {},
         "its Div column holds more than one value, and one table cannot hold them all: E0 (2 matches), E1 (1 matches); "
         "import one at a time (gvane-cli import --where Div=VALUE)"},
        {"Country,League,Season,Date,Home,Away,HG,AG\nArg,Primera,2019,10/08/19,A,B,1,0\nArg,Primera,2020,10/08/20,A,B,1,0\n",
         {{}, {{"League", "Primera"}}},
         "its Season column holds more than one value, and one table cannot hold them all: 2019 (1 matches), 2020 (1 "
         "matches); import one at a time (gvane-cli import --where Season=VALUE)"},
        {"Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,13/08/18,A,B,1,0\nE0,08/25/18,C,D,2,2\n", {},
         "its dates read neither all as dd/mm/yyyy nor all as mm/dd/yyyy (line 2 is only a day first, line 3 only a "
         "month first)"},
        {"Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n", {{{CsvRole::Home, "Host"}}, {}},
         "it has no column \"Host\" (named for home)"},
        {"Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n", {{}, {{"League", "E0"}}}, "it has no column \"League\" to pick rows by"},
    };
    for (const Case& c : cases) {
        const ResultsFile file = readResultsFile(c.text, ResultsFormat::Csv, c.selection);
        EXPECT_EQ(file.refusal, c.refusal) << c.text;
        EXPECT_TRUE(file.matches.empty());
    }
    EXPECT_NE(readResultsFile("[]", ResultsFormat::OpenFootballJson, {{}, {{"Div", "E0"}}}).refusal, "");
}

} // namespace
} // namespace goalvane
