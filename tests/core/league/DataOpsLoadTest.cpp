#include "league/DataOps.h"

#include "base/SettingsFile.h"
#include "core/league/DataFileImage.h"
#include "league/FixedText.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace goalvane {
namespace {

using namespace test;

// Everything a load could disturb but the dirty flag, as comparable bytes; the load marker is
// left out, as every load sets it.
std::string fingerprint(DataOps& db) {
    // A copy, so that clearing the marker below does not touch the database being examined.
    SettingsBlock settings = db.settings();
    settings.table.loadMarker = 0;
    std::string out(reinterpret_cast<const char*>(&settings), sizeof settings);
    out.append(reinterpret_cast<const char*>(&db.colours()), sizeof(ColourTable));
    LeagueRecord league;
    // The get calls return false past the last record, which ends these walks. Divisions are those
    // of the selected league only, so what is covered depends on the selection.
    for (std::uint32_t i = 0; db.getLeague(i, league); ++i)
        out.append(reinterpret_cast<const char*>(&league), sizeof league);
    DivisionRecord division;
    for (std::uint32_t i = 0; db.getDivision(i, division); ++i) {
        out.append(reinterpret_cast<const char*>(&division), sizeof division);
        // The separator keeps different splits apart: "AB", "C" gives "AB;C;" while "A", "BC"
        // gives "A;BC;".
        for (const std::string& name : teamNames(db, division.teamsStack)) out += name + ";";
    }
    return out;
}

// The force argument makes save() write even a clean database. The file stays in dir as saved.stk,
// and tests load it again under that name.
std::vector<std::uint8_t> savedBytes(DataOps& db, const TempDir& dir) {
    const std::string path = dir.file("saved.stk");
    EXPECT_TRUE(db.save(path, true));
    return readBytes(path);
}

// One league, one division of two teams, one match day.
void fill(DataOps& db) {
    // addLeague() also selects the league, so it has to come before the division that goes into
    // it. In a new database the ids are 1 for the league, 2 for the division, and 3 and 4 for the
    // teams.
    addLeague(db, "Premier");
    const DivisionRecord division = addDivision(db, "First", 10);
    const std::uint32_t a = addTeam(db, division.id, "Alpha");
    const std::uint32_t b = addTeam(db, division.id, "Beta");
    // A failed ASSERT returns from fill() only; the calling test carries on.
    ASSERT_TRUE(db.saveFixture(packDate(1997, 1, 5), fixture(a, b)));
}

TEST(NewDatabase, HoldsTheLeaguesStackSettingsAndDefaultColours) {
    DataOps db;
    EXPECT_FALSE(db.isDirty());
    // The leagues stack exists under id 1 before there is any league, which is why other tests can
    // reach it as stacks.at(1).
    EXPECT_EQ(db.settings().leaguesStack, 1);
    EXPECT_EQ(db.leagueCount(), 0u);
    EXPECT_EQ(db.settings().idCounter, 0u);
    const std::string indicators = {db.resultIndicator(0), db.resultIndicator(1), db.resultIndicator(2),
                                    db.resultIndicator(3), db.resultIndicator(4)};
    EXPECT_EQ(indicators, "H01XA");
    // Colour ids are consecutive from kFirstColourId, in the order of kDefaultColours.
    for (int k = 0; k < kColourCount; ++k) EXPECT_EQ(db.getColour(kFirstColourId + k), kDefaultColours[k]);
}

TEST(NewDatabase, SavedFileHoldsVersion810AndLoadsBackTheSame) {
    TempDir dir;
    DataOps db;
    // The database is clean at this point, so without the forced save there would be no file to
    // read.
    const auto bytes = savedBytes(db, dir);
    EXPECT_FALSE(db.isDirty());

    const auto stacks = parseDataFile(bytes);
    // The three are the settings, the colours and the leagues stack; the last is written although
    // it has no records.
    ASSERT_EQ(stacks.size(), 3u);
    const StackImage& settings = stacks.at(FixedStack::Settings);
    ASSERT_EQ(settings.recordSize, 2025u);
    ASSERT_EQ(recordCount(settings), 1u);
    // The version is four bytes at offset 1340, so the result indicators start right behind it at
    // 1344.
    EXPECT_EQ(get32(&settings.records[1340]), 810u);
    EXPECT_EQ(get32(&settings.records[24]), 1u); // leagues stack id
    // Five indicators of two bytes each, a letter and its zero. The length 10 must be given, or
    // the text would end at the first zero. The literal is in pieces because "\0" followed
    // directly by 0 or 1 would be read as one longer octal escape.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&settings.records[1344]), 10), std::string("H\0"
                                                                                                   "0\0"
                                                                                                   "1\0"
                                                                                                   "X\0"
                                                                                                   "A\0",
                                                                                                   10));
    const StackImage& colours = stacks.at(FixedStack::Colours);
    ASSERT_EQ(colours.recordSize, 80u);
    // Four bytes for each colour, so colour 3 starts at byte 12.
    for (int k = 0; k < kColourCount; ++k) EXPECT_EQ(get32(&colours.records[4 * k]), kDefaultColours[k]);
    EXPECT_EQ(stacks.at(1).recordSize, 93u);

    DataOps loaded;
    ASSERT_TRUE(loaded.load(dir.file("saved.stk")));
    // A database never loaded still has 0 where every load puts 6: its first load changes that.
    EXPECT_TRUE(loaded.isDirty());
    EXPECT_EQ(loaded.settings().table.loadMarker, kLoadMarker);
    EXPECT_EQ(loaded.settings().leaguesStack, 1);
    EXPECT_EQ(loaded.settings().table.version, 810u);
    for (int k = 0; k < kColourCount; ++k)
        EXPECT_EQ(loaded.getColour(kFirstColourId + k), kDefaultColours[k]);
}

TEST(Load, BringsBackTheRecordsAndRefreshesTheQuickCopies) {
    TempDir dir;
    DataOps db;
    fill(db);
    db.setSetting32(SettingOptions, CombineRounds | ShootOut);
    db.setSetting16(SettingPoolsMatchCount, 49);
    db.setCurrentRound(3);
    MainTableConfig config;
    db.getTableConfig(config);
    // Only the first character of the first indicator changes, from the default H to W. The table
    // is read first and put back whole, so its other values survive.
    config.resultIndicators[0][0] = 'W';
    db.putTableConfig(config);
    savedBytes(db, dir);

    DataOps loaded;
    ASSERT_TRUE(loaded.load(dir.file("saved.stk")));
    // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of both strings.
    EXPECT_TRUE(fingerprint(loaded) == fingerprint(db));
    // The setters were called on db and never on loaded, so these getters can answer correctly
    // only if the load also refreshed what they read.
    EXPECT_EQ(loaded.options(), CombineRounds | ShootOut);
    EXPECT_EQ(loaded.poolsMatchCount(), 49);
    EXPECT_EQ(loaded.currentRound(), 3);
    EXPECT_EQ(loaded.resultIndicator(0), 'W');
    EXPECT_EQ(loaded.settings().table.loadMarker, kLoadMarker);
    // No selectLeague() is needed before this: the selection is part of the settings and comes
    // back with them.
    EXPECT_EQ(loaded.fixtureCount(packDate(1997, 1, 5)), 1u);
}

TEST(Load, MissingFileChangesNothing) {
    TempDir dir;
    DataOps db;
    fill(db);
    const std::string before = fingerprint(db);
    EXPECT_FALSE(db.load(dir.file("absent.stk")));
    EXPECT_EQ(db.lastLoadError(), DataOps::LoadError::CannotOpen);
    EXPECT_TRUE(fingerprint(db) == before);
    // fill() left unsaved changes, and a failed load must not make them look saved.
    EXPECT_TRUE(db.isDirty());
}

// Files cut short anywhere, or whose records break the layout, are refused whole.
TEST(Load, DamagedFilesChangeNothing) {
    TempDir dir;
    DataOps source;
    fill(source);
    const auto good = savedBytes(source, dir);
    auto stacks = parseDataFile(good);
    // Applies one change to a copy of the good stacks and builds a file from it, so each case has
    // just its own damage.
    const auto rebuilt = [&stacks](const std::function<void(std::map<std::int32_t, StackImage>&)>& change) {
        auto copy = stacks;
        change(copy);
        std::vector<StackImage> list;
        for (auto& [id, s] : copy) list.push_back(s);
        return dataFileBytes(list);
    };
    // Stack ids are handed out at run time, so the cases below look them up in the stored records
    // instead of assuming numbers.
    const LeagueRecord league = recordAt<LeagueRecord>(stacks.at(1), 0);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", {good.begin(), good.begin() + 28}},
        {"cut in the directory", {good.begin(), good.begin() + 50}},
        {"cut in the middle", {good.begin(), good.begin() + good.size() / 2}},
        {"last byte missing", {good.begin(), good.end() - 1}},
        {"no settings", rebuilt([](auto& s) { s.erase(FixedStack::Settings); })},
        {"no leagues stack", rebuilt([&](auto& s) { s.erase(1); })},
        {"settings of another size", rebuilt([](auto& s) {
             // Record size and data shrink together, from 2025 to 2024 bytes. The stack still
             // holds one whole record, and only its size is wrong.
             s[FixedStack::Settings].records.resize(2024);
             s[FixedStack::Settings].recordSize = 2024;
         })},
        {"divisions stack of team records", rebuilt([&](auto& s) {
             // Resizing to exactly one record keeps the stack well formed, so the refusal has to
             // come from the size not suiting a divisions stack.
             s[value(league.divisionsStack)].recordSize = 466;
             s[value(league.divisionsStack)].records.resize(466);
         })},
        {"fixtures stack of 61-byte records", rebuilt([&](auto& s) {
             // The fixtures stack is two steps away: the league names its match days stack, and
             // the first match day there names its fixtures stack.
             const auto day = recordAt<MatchDayRecord>(s.at(value(league.matchDaysStack)), 0);
             s[value(day.fixturesStack)].recordSize = 61;
             s[value(day.fixturesStack)].records.resize(61);
         })},
        {"aliases of another size", rebuilt([](auto& s) {
             // Indexing adds the stack if the file has none, so a stack of the wrong size is
             // caught even where no record points to it.
             s[FixedStack::Aliases] = StackImage{FixedStack::Aliases, 57, std::vector<std::uint8_t>(57)};
         })},
    };

    DataOps db;
    fill(db);
    // With a second league the target differs from the source, so a load applied only in part
    // would show in the fingerprint.
    addLeague(db, "Other");
    const std::string before = fingerprint(db);
    // One database goes through every case, and the fingerprint is taken once before the loop, so
    // a change made by any case would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("damaged.stk");
        writeBytes(path, c.bytes);
        EXPECT_FALSE(db.load(path));
        EXPECT_EQ(db.lastLoadError(), DataOps::LoadError::Damaged);
        EXPECT_TRUE(fingerprint(db) == before);
        EXPECT_TRUE(db.isDirty());
    }
}

// A record may name a stack that the file does not hold: the stack counts as missing.
TEST(Load, StacksNamedButMissingAreTreatedAsMissing) {
    TempDir dir;
    DataOps source;
    fill(source);
    auto stacks = parseDataFile(savedBytes(source, dir));
    const LeagueRecord league = recordAt<LeagueRecord>(stacks.at(1), 0);
    const auto day = recordAt<MatchDayRecord>(stacks.at(value(league.matchDaysStack)), 0);
    const auto division = recordAt<DivisionRecord>(stacks.at(value(league.divisionsStack)), 0);
    // Only the stacks go. The match day and division records that name them stay in the file.
    stacks.erase(value(day.fixturesStack));
    stacks.erase(value(division.teamsStack));
    std::vector<StackImage> list;
    for (auto& [id, s] : stacks) list.push_back(s);
    writeBytes(dir.file("holes.stk"), dataFileBytes(list));

    DataOps db;
    ASSERT_TRUE(db.load(dir.file("holes.stk")));
    ASSERT_TRUE(db.selectLeague(league.id));
    const PackedDate date = packDate(1997, 1, 5);
    FixtureRecord f;
    // Reading, counting and deleting must all cope with the missing stack by failing or giving 0,
    // although the match day itself is still stored.
    EXPECT_FALSE(db.getFixture(date, 0, f));
    EXPECT_EQ(db.fixtureCount(date), 0u);
    EXPECT_FALSE(db.deleteFixture(0, date));
    TeamRecord team;
    EXPECT_FALSE(db.getTeam(0, team, division.teamsStack));
    EXPECT_EQ(db.teamIndexCount(), 0u);
    EXPECT_EQ(db.findTeamByName("Alpha"), 0u);
    // Saving the division again gives it a working teams stack.
    DivisionRecord again = division;
    ASSERT_GE(db.saveDivision(again), 0);
    EXPECT_TRUE(addTeam(db, again.id, "Gamma") != 0);
    // The stack id is read from the record after saveDivision(), so the caller's copy must name
    // the stack that now works.
    EXPECT_EQ(teamNames(db, again.teamsStack), std::vector<std::string>{"Gamma"});
    // The match day still names its missing fixtures stack here, and deleting the league has to
    // get past that.
    EXPECT_TRUE(db.deleteLeague(league.id));
    EXPECT_EQ(db.leagueCount(), 0u);
}

TEST(Load, ReadsFromAStream) {
    TempDir dir;
    DataOps source;
    fill(source);
    const auto bytes = savedBytes(source, dir);
    // Opens the bytes in memory as a stream. The cast is harmless because mode "rb" only reads,
    // and bytes must outlive the stream.
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "rb");
    ASSERT_NE(f, nullptr);
    DataOps db;
    EXPECT_TRUE(db.read(f));
    // read() leaves the stream open, so closing it is up to the caller.
    std::fclose(f);
    EXPECT_TRUE(fingerprint(db) == fingerprint(source));
}

TEST(Save, FailureKeepsTheDatabaseDirty) {
    TempDir dir;
    DataOps db;
    fill(db);
    // The folder does not exist, so the file cannot be created. save() must neither create the
    // folder nor clear the dirty flag.
    EXPECT_FALSE(db.save(dir.file("no-such-folder/league.stk")));
    EXPECT_TRUE(db.isDirty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("no-such-folder")));
}

TEST(Save, FileNamesComeFromAndGoToTheSettingsFile) {
    TempDir dir;
    // Declared before the databases because they keep using it through a pointer. It is also how
    // the remembered name passes from db to other.
    SettingsFile ini(dir.file("gvane32.ini"));
    DataOps db(&ini);

    // A clean database without force writes nothing but remembers the name.
    EXPECT_TRUE(db.save(dir.file("first.stk")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("first.stk")));
    EXPECT_EQ(ini.readString("Files", "LastDataFile", ""), dir.file("first.stk"));

    // Makes the database dirty, so the next save() writes without force.
    fill(db);
    EXPECT_TRUE(db.save()); // to the remembered name
    EXPECT_TRUE(std::filesystem::exists(dir.file("first.stk")));

    DataOps other(&ini);
    EXPECT_TRUE(other.load());
    EXPECT_TRUE(fingerprint(other) == fingerprint(db));

    // Without a settings file there is no remembered name.
    DataOps bare;
    EXPECT_FALSE(bare.load());
    // An empty name asks for the remembered one. Force cannot help when there is none.
    EXPECT_FALSE(bare.save({}, true));
}

// Another copy of the program names another file in the shared settings: a database goes on
// with the file it was loaded from, saved to, or set to.
TEST(Save, ADatabaseKeepsItsFileWhenTheSettingsNameAnother) {
    TempDir dir;
    SettingsFile ini(dir.file("gvane32.ini"));
    DataOps seed;
    fill(seed);
    ASSERT_TRUE(seed.save(dir.file("mine.stk"), true));
    const auto nameOf = [&](const char* how) -> std::string {
        DataOps db(&ini);
        ini.writeString("Files", "LastDataFile", dir.file("mine.stk"));
        if (how == std::string("loaded")) {
            EXPECT_TRUE(db.load());
        } else if (how == std::string("saved as")) {
            EXPECT_TRUE(db.save(dir.file("mine.stk"), true));
        } else {
            db.setDataFileName(db.dataFileName());
        }
        ini.writeString("Files", "LastDataFile", dir.file("other.stk"));
        fill(db);
        EXPECT_TRUE(db.save());
        return db.dataFileName();
    };
    for (const char* how : {"loaded", "saved as", "set"}) {
        SCOPED_TRACE(how);
        EXPECT_EQ(nameOf(how), dir.file("mine.stk"));
        EXPECT_FALSE(std::filesystem::exists(dir.file("other.stk")));
    }
}

TEST(Save, NamesOnFloppyDrivesAreRememberedInTheCurrentDirectory) {
    // Only drives A and B, in either case, are rewritten. What follows the last backslash or the
    // colon is kept and put behind ".\", so "b:season.STK" works without a folder too.
    struct Case {
        const char* name;
        const char* remembered;
    } cases[] = {
        {"A:\\LEAGUE\\soccer.stk", ".\\soccer.stk"},
        {"b:season.STK", ".\\season.STK"},
        {"C:\\DATA\\soccer.stk", "C:\\DATA\\soccer.stk"},
        {"/home/user/soccer.stk", "/home/user/soccer.stk"},
        {"soccer.stk", "soccer.stk"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataOps::normaliseDataFileName(c.name), c.remembered) << c.name;
}

} // namespace
} // namespace goalvane
