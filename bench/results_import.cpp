// The import of large results files into a new division, without the recalculation: a 60 MB
// openfootball JSON file of 20,000 matches (each with the goal lists and line-ups the import
// passes over), and a football-data CSV file of 30,000 rows with its odds columns; 100 matches a
// date among 200 teams. The files are written as they are made, so that the counter "peakMB" (the
// process's largest resident size) is the import's own; "fileMB" is the file's size.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "support/SilentPrompter.h"

#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr int kTeams = 200;
constexpr int kMatchesADate = kTeams / 2;
constexpr PackedDate kFirstDate = packDate(2001, 8, 4);

std::string teamName(int team) {
    char name[32];
    std::snprintf(name, sizeof name, "%s %03d", team % 10 == 0 ? "Fußball Club" : "Athletic", team);
    return name;
}

// The date, teams and score of match n: on each date every team plays once.
struct Match {
    PackedDate date;
    int home, away, homeGoals, awayGoals;
};
Match matchOf(int n) {
    const int day = n / kMatchesADate, k = n % kMatchesADate;
    const int other = kMatchesADate + (k + day) % kMatchesADate;
    const bool turned = day % 2 == 1;
    return {DateClass::addDays(kFirstDate, 3 * day), turned ? other : k, turned ? k : other, n % 4, n % 3};
}

class BenchFile {
public:
    explicit BenchFile(const char* suffix) {
        char name[] = "/tmp/gv-bench-results-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) ::close(fd);
        path_ = std::string(name) + suffix;
        std::rename(name, path_.c_str());
        file_ = std::fopen(path_.c_str(), "wb");
    }
    ~BenchFile() { std::remove(path_.c_str()); }
    void write(const std::string& text) {
        if (file_) std::fwrite(text.data(), 1, text.size(), file_);
        size_ += text.size();
    }
    const std::string& close() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
        return path_;
    }
    double megabytes() const { return double(size_) / double(1 << 20); }

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    std::size_t size_ = 0;
};

// A list of players as the season files give them, to pad a match to about 3 KB.
std::string players(const char* key, int team) {
    std::string out = ",\n      \"" + std::string(key) + "\": [";
    for (int p = 0; p < 9; ++p)
        out += std::string(p ? ", " : "") + "{\"name\": \"Player " + std::to_string(team * 100 + p) +
               " Longname\", \"number\": " + std::to_string(p + 1) + ", \"pos\": \"MF\", \"minute\": null}";
    return out + "]";
}

BenchFile& jsonFile() {
    static BenchFile file(".json");
    static const bool written = [] {
        file.write("{\n  \"name\": \"Bench League\",\n  \"matches\": [\n");
        for (int n = 0; n < 20000; ++n) {
            const Match m = matchOf(n);
            char head[400];
            std::snprintf(head, sizeof head,
                          "%s    {\n      \"round\": \"Matchday %d\",\n      \"date\": \"%04d-%02d-%02d\",\n"
                          "      \"time\": \"15:00\",\n      \"team1\": \"%s\",\n      \"team2\": \"%s\",\n"
                          "      \"score\": {\"ht\": [0, 0], \"ft\": [%d, %d]}",
                          n ? ",\n" : "", n / kMatchesADate + 1, DateClass::year(m.date), DateClass::month(m.date),
                          DateClass::day(m.date), teamName(m.home).c_str(), teamName(m.away).c_str(), m.homeGoals,
                          m.awayGoals);
            file.write(head + players("lineup1", m.home) + players("lineup2", m.away) + players("bench1", m.home) +
                       players("bench2", m.away) + "\n    }");
        }
        file.write("\n  ]\n}\n");
        file.close();
        return true;
    }();
    (void)written;
    return file;
}

BenchFile& csvFile() {
    static BenchFile file(".csv");
    static const bool written = [] {
        std::string header = "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,Referee";
        for (int k = 0; k < 50; ++k) header += ",Odds" + std::to_string(k);
        file.write(header + "\r\n");
        for (int n = 0; n < 30000; ++n) {
            const Match m = matchOf(n);
            char row[160];
            std::snprintf(row, sizeof row, "E0,%02d/%02d/%04d,15:00,%s,%s,%d,%d,H,0,0,D,A Referee", DateClass::day(m.date),
                          DateClass::month(m.date), DateClass::year(m.date), teamName(m.home).c_str(),
                          teamName(m.away).c_str(), m.homeGoals, m.awayGoals);
            std::string line = row;
            for (int k = 0; k < 50; ++k) line += ",1." + std::to_string(10 + (n + k) % 90);
            file.write(line + "\r\n");
        }
        file.close();
        return true;
    }();
    (void)written;
    return file;
}

void importBench(benchmark::State& state, BenchFile& file, int matches) {
    const std::string path = file.close();
    NoProgress progress;
    test::SilentPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<DataOps>();
        LeagueRecord league{};
        setText(league.name, "League");
        db->saveLeague(league);
        db->selectLeague(league.id);
        DivisionRecord division{};
        setText(division.name, "Premier");
        db->saveDivision(division);
        ImportOptions options;
        options.errorFile = path + ".err";
        options.newTeamDivision = division.id;
        state.ResumeTiming();
        const ImportSummary summary =
            importFile(*db, {0, 0, ImportAllDates, path}, options, progress, prompter, nullptr);
        state.PauseTiming();
        db.reset();
        if (summary.added != matches) {
            state.SkipWithError(("not every match was added: " + summaryLine(summary) + " " + summary.refusal).c_str());
            break;
        }
        state.ResumeTiming();
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["fileMB"] = file.megabytes();
    state.counters["peakMB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_ImportJson60MB(benchmark::State& state) {
    importBench(state, jsonFile(), 20000);
}
BENCHMARK(BM_ImportJson60MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportCsv30000Rows(benchmark::State& state) {
    importBench(state, csvFile(), 30000);
}
BENCHMARK(BM_ImportCsv30000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace goalvane
