#pragma once

// The league database: one record store holding every league, division, team, match day,
// fixture, field, official and setting, with the operations that read and change them.
// Results: true/false, an index or -1, an id or 0; nothing throws and nothing is shown.

#include "league/FixtureOdds.h"
#include "league/Records.h"
#include "league/SettingsBlock.h"
#include "store/PackedDate.h"
#include "store/StackMaster32.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace goalvane {

class Progress;
class SettingsFile;

class DataOps {
public:
    // Why the last load failed.
    enum class LoadError { None, CannotOpen, Damaged };

    // settings may be null: "LastDataFile" is then neither read nor written, and load and save
    // need a file name.
    explicit DataOps(SettingsFile* settings = nullptr);
    DataOps(const DataOps&) = delete;
    DataOps& operator=(const DataOps&) = delete;

    // --- Data file -------------------------------------------------------------------------
    // An empty name means the database's own data file (dataFileName). A load that fails for any
    // reason leaves the database exactly as it was.
    bool load(const std::string& fileName = {});
    // Loads from an open binary stream; remembers no name.
    bool read(std::FILE* f);
    LoadError lastLoadError() const { return lastLoadError_; }
    // Writes when forced or dirty (atomically: a failed save keeps the old file and the
    // database dirty), the moved selections with it; a given name is remembered even when
    // nothing had to be written.
    bool save(const std::string& fileName = {}, bool force = false);
    // The system's error number of the last save that failed to write (0: none, or no name).
    int lastSaveError() const { return lastSaveError_; }
    // The data file this database belongs to: the one it was loaded from or saved to last, or
    // the one set; before any of these, the remembered "LastDataFile" (default "soccer.stk").
    // It is kept here and not read from the settings again, which another copy of the program
    // may change meanwhile.
    std::string dataFileName() const;
    // A new database made in place of a file that is missing or did not load belongs to it.
    void setDataFileName(const std::string& name) { fileName_ = name; }
    // The path that a load or save of fileName (empty: dataFileName) opens.
    std::string dataFilePath(const std::string& fileName = {}) const;
    // A name on drive A: or B: becomes ".\" + its base name and extension; others are kept.
    static std::string normaliseDataFileName(const std::string& name);

    // Two kinds of change since the last load or save. Data: what the user entered or set (every
    // record operation, the settings), which each refresh saves. Selections: the current league,
    // division, team and match day, the page and the view choices: kept in the file too, but
    // moved by every look, so they are written only with the next save of data (and at the end).
    // Reading and selecting never count as a change of data.
    bool isDirty() const { return dirty_; }
    void markDirty() {
        dirty_ = true;
        ++changes_;
    }
    bool selectionMoved() const { return selectionMoved_; }
    void markSelectionMoved() { selectionMoved_ = true; }
    // How many times the data has been marked modified since the database was created.
    std::uint64_t changeCount() const { return changes_; }
    // Set while a statistics recalculation runs, so that other handlers can tell.
    bool statisticsBusy() const { return statisticsBusy_; }
    void setStatisticsBusy(bool busy) { statisticsBusy_ = busy; }

    // --- Settings --------------------------------------------------------------------------
    const SettingsBlock& settings() const { return settings_; }
    const ColourTable& colours() const { return colours_; }

    std::uint32_t currentLeague() const { return settings_.currentLeague; }
    std::uint32_t currentDivision() const { return settings_.currentDivision; }
    std::uint32_t currentTeam() const { return settings_.currentTeam; }
    PackedDate currentMatchDay() const { return settings_.currentMatchDay; }

    // Saves (restores) the cursors of the leagues stack and of the current divisions, teams,
    // match-days and fixtures stacks together; brackets nested iterations.
    void pushCursors();
    void popCursors();

    // "HH:MM" of round 0..7; "00:00" for any other round.
    std::string roundStartText(int round) const;
    // Round above 7 ignored; an hour above 23 or a minute above 59 is stored as 0. Not dirty.
    void setRoundStart(int round, int hour, int minute);
    // Hour from the leading number, minute from the number after the first ":" (0 if none).
    void parseRoundStart(int round, std::string_view text);
    // Name of fixture status 0..7 (a view into the settings, valid until they change); "" for
    // any other status.
    std::string_view statusName(int status) const;

    // Setting selectors: Setting16 / Setting32. Unknown selectors read 0 and write nothing; a
    // value that is already stored changes nothing, and the view choices (algorithm, perm,
    // team review, coupon statistics and graph curves) are selections.
    int getSetting16(int selector) const;
    void setSetting16(int selector, int value);
    std::int32_t getSetting32(int selector) const;
    void setSetting32(int selector, std::int32_t value);
    // Colour ids 1000..1014; others read 0 and write nothing.
    std::uint32_t getColour(int colourId) const;
    void setColour(int colourId, std::uint32_t colour);

    void getTableConfig(MainTableConfig& out);
    // A configuration that differs from the stored one in its current page only moves a selection.
    void putTableConfig(const MainTableConfig& config);
    bool getPredictionFactor(int algorithm, int factor, PredictionFactor& out) const;
    bool putPredictionFactor(int algorithm, int factor, const PredictionFactor& in);

    // A round below 8 becomes the current round; anything else is ignored.
    void setCurrentRound(int round);
    // Calendar colour id (1006..1009) of the current league's match day of date; 0 if none.
    int matchDayColour(PackedDate date);
    // 2 (away) below the draw window, 0 (home) above it, else 1 (draw).
    int classifyPrediction(std::int32_t calc) const;

    // Quick copies, refreshed on every load and by the operations that change them (set current
    // round; the setters of the options word and of the pools match count).
    std::uint32_t options() const { return quickOptions_; }
    bool hasOption(Option option) const { return (quickOptions_ & option) != 0; }
    int poolsMatchCount() const { return quickPoolsMatchCount_; }
    int currentRound() const { return quickRound_; }
    // Result indicator k (0 home win, 1 draw 0-0, 2 draw 1-1, 3 draw X-X, 4 away win).
    char resultIndicator(int k) const { return k >= 0 && k < 5 ? quickIndicators_[k] : '\0'; }

    // --- Reading ---------------------------------------------------------------------------
    // get at index / first / next (cursor + 1) / last; the record is copied into out.
    bool getLeague(std::uint32_t index, LeagueRecord& out);
    bool getFirstLeague(LeagueRecord& out);
    bool getNextLeague(LeagueRecord& out);
    bool getLastLeague(LeagueRecord& out);
    std::uint32_t leagueCount();

    // Divisions of the current league.
    bool getDivision(std::uint32_t index, DivisionRecord& out);
    bool getFirstDivision(DivisionRecord& out);
    bool getNextDivision(DivisionRecord& out);
    bool getLastDivision(DivisionRecord& out);
    std::uint32_t divisionCount();

    // Teams of the current division, or of the given teams stack.
    bool getTeam(std::uint32_t index, TeamRecord& out, StackId teams = 0);
    bool getFirstTeam(TeamRecord& out, StackId teams = 0);
    bool getNextTeam(TeamRecord& out, StackId teams = 0);
    bool getLastTeam(TeamRecord& out, StackId teams = 0);
    std::uint32_t teamCount(StackId teams = 0);
    // Writes a team back at its index in place (statistics); the order is not touched.
    bool putTeam(StackId teams, std::uint32_t index, const TeamRecord& team);

    // Match days of the current league.
    bool getMatchDay(std::uint32_t index, MatchDayRecord& out);
    bool putMatchDay(std::uint32_t index, const MatchDayRecord& matchDay); // in place
    bool getFirstMatchDay(MatchDayRecord& out);
    bool getNextMatchDay(MatchDayRecord& out);
    bool getLastMatchDay(MatchDayRecord& out);
    bool getMatchDayByDate(PackedDate date, MatchDayRecord& out);
    std::uint32_t matchDayCount();
    // The dates of the match days from start to end inclusive, in date order.
    std::vector<PackedDate> matchDatesBetween(PackedDate start, PackedDate end);

    // Fixtures of a date; the date becomes the current match day.
    bool getFixture(PackedDate date, std::uint32_t index, FixtureRecord& out);
    std::uint32_t fixtureCount(PackedDate date);

    // Any league's divisions, match days and fixtures, read without selecting it: nothing moves.
    bool getDivisionOf(const LeagueRecord& league, std::uint32_t index, DivisionRecord& out);
    bool getMatchDayOf(const LeagueRecord& league, std::uint32_t index, MatchDayRecord& out);
    bool getFixtureOf(const MatchDayRecord& day, std::uint32_t index, FixtureRecord& out);

    // Fields and officials of the current league.
    bool getField(std::uint32_t index, FieldRecord& out);
    std::uint32_t fieldCount();
    bool getOfficial(std::uint32_t index, OfficialRecord& out);
    std::uint32_t officialCount();

    // --- Finding ---------------------------------------------------------------------------
    // Index or -1; out (when given) receives the record, zeroed when not found.
    std::int32_t findLeague(std::uint32_t id, LeagueRecord* out = nullptr);
    std::int32_t findDivision(std::uint32_t id, DivisionRecord* out = nullptr);
    // A team of the current league by id, through the team index; entry tells where it is.
    bool findTeam(std::uint32_t id, TeamRecord& out, TeamIndexEntry* entry = nullptr);
    // Id of the current league's team of that name (compared blank-padded to 24, exactly), else
    // of the team an alias of that name names (one level, never a chain); 0 if none.
    std::uint32_t findTeamByName(std::string_view name, bool noAlias = false);
    // Id of a team of the current league other than team except with that name (compared as
    // findTeamByName compares, no aliases); 0 if none.
    std::uint32_t findOtherTeamNamed(std::string_view name, std::uint32_t except);
    // The position-th team of the current league in team-id order; entry tells where it is.
    bool teamByIndexPosition(std::uint32_t position, TeamRecord& out, TeamIndexEntry* entry = nullptr);
    std::uint32_t teamIndexCount();
    std::int32_t findField(std::uint32_t id, FieldRecord* out = nullptr);
    std::int32_t findOfficial(std::uint32_t id, OfficialRecord* out = nullptr);
    // First fixture of date in the current round with fixture's home and away ids; the stored
    // fixture is copied into fixture.
    std::int32_t findFixtureByTeams(PackedDate date, FixtureRecord& fixture);
    bool hasMatchDay(PackedDate date);

    // --- Selecting -------------------------------------------------------------------------
    // Selecting moves a selection (markSelectionMoved), never data.
    bool selectLeague(std::uint32_t id);
    bool selectDivision(std::uint32_t id);
    bool selectTeam(std::uint32_t id);
    bool selectMatchDay(PackedDate date);
    // Registers the orders of the leagues stack and of the current league's stacks.
    void registerOrders();

    // --- Changing --------------------------------------------------------------------------
    // Saves record ids and new stack ids back into the record passed in.
    std::int32_t saveLeague(LeagueRecord& league); // index afterwards, or -1
    bool deleteLeagueAt(std::uint32_t index);
    bool deleteLeague(std::uint32_t id);
    // A new league with the structure of league id (divisions, teams with the season moved to
    // last season, fields, officials; no match days): its id, or 0.
    std::uint32_t duplicateLeague(std::uint32_t id);

    std::int32_t saveDivision(DivisionRecord& division); // index afterwards, or -1
    bool deleteDivisionAt(std::uint32_t index);
    bool deleteDivision(std::uint32_t id);

    bool saveTeam(TeamRecord& team);
    bool deleteTeamAt(std::uint32_t index); // in the current division
    bool deleteTeam(std::uint32_t id);
    // Re-sorts the teams of every division of the current league by their keys.
    void resortTeams(Progress* progress = nullptr);

    // Adds a fixture, or merges it into the stored fixture of the same teams and round.
    bool saveFixture(PackedDate date, const FixtureRecord& fixture);
    bool putFixture(PackedDate date, std::uint32_t index, const FixtureRecord& fixture);
    bool deleteFixture(std::uint32_t index, PackedDate date);
    // Orders a day's fixtures by round, home team's division rank, home team name.
    void sortFixtures(PackedDate date);
    // Sequence numbers 2, 4, 6, ... in index order for the current match day.
    void renumberFixtures();

    bool saveField(FieldRecord& field);
    bool deleteField(std::uint32_t index);
    bool saveOfficial(OfficialRecord& official);
    bool deleteOfficial(std::uint32_t index);

    // Aliases hand out their names without trailing blanks.
    bool saveAlias(const TeamAliasRecord& alias);
    bool deleteAlias(std::uint32_t index);
    bool getAlias(std::uint32_t index, TeamAliasRecord& out);
    std::int32_t findAlias(std::string_view replaceName, TeamAliasRecord& out);
    std::uint32_t aliasCount();

    // The market odds of fixtures, kept beside the data file (OddsFile): loaded and saved with it.
    const FixtureOdds& odds() const { return odds_; }
    void setOdds(const OddsKey& key, const MarketOdds& odds);

    bool getPerm(int perm, PermRecord& out);
    bool putPerm(int perm, const PermRecord& in);

    // Not found: false, with out zeroed but for the report id.
    bool getCopySettings(std::uint16_t reportId, CopySettingsRecord& out);
    bool putCopySettings(const CopySettingsRecord& in);

private:
    // Record access that tolerates a stack whose record size differs from the record's.
    bool getRecord(StackId stack, std::uint32_t index, void* out, std::size_t size);
    bool getRelativeRecord(StackId stack, std::int32_t offset, void* out, std::size_t size);
    bool insertRecord(StackId stack, const void* record, std::size_t size);
    bool putRecord(StackId stack, std::uint32_t index, const void* record, std::size_t size, bool inPlace);
    bool setOrderIfSized(StackId stack, Comparator cmp, std::size_t size);
    template <class T> bool getRecord(StackId stack, std::uint32_t index, T& out) {
        return getRecord(stack, index, &out, sizeof(T));
    }
    template <class T> bool insertRecord(StackId stack, const T& record) {
        return insertRecord(stack, &record, sizeof(T));
    }
    template <class T> bool putRecord(StackId stack, std::uint32_t index, const T& record, bool inPlace) {
        return putRecord(stack, index, &record, sizeof(T), inPlace);
    }

    // Data file (DataOpsLoad.cpp, DataOpsConvert.cpp)
    bool readInto(std::FILE* f);
    bool convert(bool& changed);
    bool mergeMatchDayGroups();
    bool resizeStack(StackId stack, std::size_t recordSize);
    std::vector<std::uint32_t> leagueIds();
    bool checkRecordSizes();
    void adopt(DataOps&& fresh);
    void refreshQuickCopies();
    void refreshIndicators();
    void replaceSingleRecord(StackId stack, const void* record, std::size_t size);
    std::string rememberedDataFile() const;
    void rememberDataFile(const std::string& name);

    // Records (LeagueOps.cpp, DivisionOps.cpp, TeamOps.cpp, FieldOps.cpp, ...)
    bool establishLeague(std::uint32_t id); // selectLeague without its note of a move
    std::uint32_t applyIdRule(std::uint32_t id, bool raisesCounter); // the id to store
    StackId teamsStackOf(StackId teams) const { return teams ? teams : settings_.teamsStack; }
    void dropTeamIndex();
    bool buildTeamIndex();
    bool rebuildTeams(const DivisionRecord& division);
    void placeTeamsSorted(StackId teams, const std::vector<TeamRecord>& records, bool intoEmptyStack);
    StackId leagueMemberStack(bool fields);
    StackId ensureLeagueMemberStack(bool fields);
    bool ensureAliasStack();
    bool ensurePermStack();
    bool ensureCopySettingsStack();

    SettingsFile* settingsFile_;
    std::string fileName_; // empty until loaded, saved or set
    bool dirty_ = false;
    bool selectionMoved_ = false;
    std::uint64_t changes_ = 0;
    bool statisticsBusy_ = false;
    StackMaster32 store_;
    SettingsBlock settings_{};
    ColourTable colours_{};
    FixtureOdds odds_;
    LoadError lastLoadError_ = LoadError::None;
    int lastSaveError_ = 0;

    std::uint32_t quickOptions_ = 0;
    int quickPoolsMatchCount_ = 0;
    int quickRound_ = 0;
    char quickIndicators_[5] = {};
};

} // namespace goalvane
