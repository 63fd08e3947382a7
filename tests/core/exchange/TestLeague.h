/*
 * Sets up a known database and records what the program asks or shows, so that tests can run
 * without a user. TestLeague saves its league first and then divisions, teams, fields and
 * officials, because later records carry ids given to earlier ones; tests then refer to these by
 * name. Fixtures go in through add and come out with their dates through allFixtures. The fakes
 * answer at once and keep what they were given in public members.
 */
#pragma once

// A small league built through the database's own operations, and fakes of the platform
// interfaces, for the exchange and report tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Progress.h"
#include "app/Prompter.h"
#include "exchange/Clipboard.h"
#include "exchange/CopyChoice.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane::test {

// Two divisions: North (rank 2: Town A, Town B, City C) and South (rank 1: Rovers D, United E),
// fields "Field 1" and "Park 2", officials "Ref One", "Line Two" and "Line Three".
struct TestLeague {
    DataOps data;
    std::uint32_t league = 0;
    std::uint32_t north = 0;
    std::uint32_t south = 0;
    // Teams, fields and officials share this map, so a name used twice leads to the record added
    // last. Teams made by an import are not entered.
    std::map<std::string, std::uint32_t> ids; // team, field and official ids by name

    explicit TestLeague(std::string_view name = "Test League") {
        LeagueRecord record{};
        setText(record.name, name);
        // Values are in tenths of a point: 30 is the three points of a win and 10 the one point of
        // a draw.
        const std::int16_t points[5] = {30, 10, 10, 10, 0};
        std::copy(std::begin(points), std::end(points), record.teamPoints);
        // Saving fills in record.id, so the id is read after the save, and the league is selected
        // before the divisions are added to it.
        data.saveLeague(record);
        league = record.id;
        data.selectLeague(league);
        north = addDivision("North", 2);
        south = addDivision("South", 1);
        for (const char* team : {"Town A", "Town B", "City C"}) addTeam(north, team);
        for (const char* team : {"Rovers D", "United E"}) addTeam(south, team);
        addField(north, "Field 1");
        addField(north, "Park 2");
        for (const char* official : {"Ref One", "Line Two", "Line Three"}) addOfficial(north, official);
    }

    std::uint32_t addDivision(std::string_view name, std::uint16_t rank) {
        DivisionRecord division{};
        setText(division.name, name);
        division.rank = rank;
        setText(division.criteria, "\x41\x7F"); // total team points, then name
        data.saveDivision(division);
        return division.id;
    }

    std::uint32_t addTeam(std::uint32_t division, std::string_view name) {
        TeamRecord team{};
        setText(team.name, name);
        team.divisionId = division;
        data.saveTeam(team);
        // The id is known only after saveTeam has set it in the record; the assignment both files
        // it under the name and returns it.
        return ids[std::string(name)] = team.id;
    }

    void addField(std::uint32_t division, std::string_view name) {
        FieldRecord field{};
        setText(field.name, name);
        field.divisionId = division;
        data.saveField(field);
        ids[std::string(name)] = field.id;
    }

    void addOfficial(std::uint32_t division, std::string_view name) {
        OfficialRecord official{};
        setText(official.name, name);
        official.divisionId = division;
        // With all three flags set, a test can use an official as referee or as either linesman.
        official.flags = OfficialReferee | OfficialLinesman1 | OfficialLinesman2;
        data.saveOfficial(official);
        ids[std::string(name)] = official.id;
    }

    // Throws std::out_of_range for a name that was not added through this class, so a misspelt
    // name ends the test at once.
    std::uint32_t id(const std::string& name) const { return ids.at(name); }

    // Only builds the record; add stores it. The defaults give an unplayed match of round 0.
    FixtureRecord fixture(const std::string& home, const std::string& away, int round = 0, int homeGoals = 0,
                          int awayGoals = 0, int status = 0) const {
        FixtureRecord f{};
        f.sequence = kSequenceLast;
        f.homeTeam = id(home);
        f.awayTeam = id(away);
        f.round = static_cast<std::uint16_t>(round);
        f.homeGoals = static_cast<std::int16_t>(homeGoals);
        f.awayGoals = static_cast<std::int16_t>(awayGoals);
        f.status = static_cast<std::uint16_t>(status);
        return f;
    }

    bool add(PackedDate date, const FixtureRecord& f) { return data.saveFixture(date, f); }

    void setOption(Option option, bool on) {
        std::uint32_t options = static_cast<std::uint32_t>(data.getSetting32(SettingOptions));
        // Changes one bit and keeps the others: with options 5, switching off option 4 gives 5 &
        // ~4 = 1.
        options = on ? options | option : options & ~std::uint32_t(option);
        data.setSetting32(SettingOptions, static_cast<std::int32_t>(options));
    }
};

struct DatedRecord {
    // The date is kept beside the record because fixtures are saved and fetched with the date as a
    // separate argument.
    PackedDate date;
    FixtureRecord fixture;
};

// Every fixture of the current league, by date and list order.
inline std::vector<DatedRecord> allFixtures(DataOps& data) {
    std::vector<DatedRecord> out;
    std::vector<PackedDate> dates;
    MatchDayRecord day;
    // The dates are collected first, so the walk over match days is finished before any fixture is
    // fetched.
    for (std::uint32_t i = 0; data.getMatchDay(i, day); ++i) dates.push_back(day.date);
    for (const PackedDate date : dates) {
        FixtureRecord f;
        for (std::uint32_t i = 0; data.getFixture(date, i, f); ++i) out.push_back({date, f});
    }
    return out;
}

class FakePrompter final : public Prompter {
public:
    int ask(int number, int, std::string_view, std::string_view) override {
        asked.push_back(number);
        // Each question is answered with OK, and only its number is remembered.
        return ResultOk;
    }
    std::vector<int> asked;
};

class FakeClipboard final : public Clipboard {
public:
    bool setText(std::string_view text) override {
        // The text is kept even when accepts is false and the call reports failure.
        content = std::string(text);
        return accepts;
    }
    std::optional<std::string> text() override { return content; }
    std::optional<std::string> content;
    bool accepts = true;
};

// Answers the copy dialog with fixed choices, remembering what it was shown.
class FakeCopyChoice final : public CopyChoice {
public:
    bool run(CopySettingsRecord& settings, bool unixMode) override {
        // The settings are copied before they are changed, so shown holds what the dialog was
        // opened with. On cancel they go back untouched.
        shown = settings;
        shownUnixMode = unixMode;
        if (!proceed) return false;
        settings.flags = flags;
        setText(settings.fileName, fileName);
        return true;
    }
    bool proceed = true;
    std::uint16_t flags = CopyToClipboard;
    std::string fileName;
    std::optional<CopySettingsRecord> shown;
    bool shownUnixMode = false;
};

// A fresh directory under the system's temporary directory, removed with its content.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gvane-test-XXXXXX").string();
        // mkdtemp writes the directory's name over the X characters in place, so it needs the
        // string's own buffer. If it fails, path_ is empty.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        // The overload with an error code reports a failed removal there and does not throw it out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(std::string_view name) const { return (std::filesystem::path(path_) / name).string(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline void writeFile(const std::string& path, std::string_view bytes) {
    // Binary mode keeps CR LF and NUL bytes as given. The temporary stream closes at the end of
    // the statement, so the file is complete when the caller goes on to read it.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace goalvane::test
