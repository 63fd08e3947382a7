#include "league/DataOps.h"

#include "league/Orderings.h"

#include <cstring>

namespace goalvane {

// Brings a data file written by an older version (802..809) up to the current records, step by
// step: each version's step falls through to the next one. A file of an unknown version keeps
// its stacks but loses the settings that version may have used differently.

namespace {

constexpr std::uint32_t kOldestVersion = 802;
constexpr std::uint32_t kDisableColour = 0x808080;
// No stack of a real database comes near this; a damaged file claiming many tiny records must
// not turn into a giant allocation when they grow.
constexpr std::uint64_t kMaxResizedStackBytes = 64u << 20;

} // namespace

// A resized stack loses its order: the comparator read records of the old size. (A damaged file
// may name one stack for two parts, so the leagues stack can be resized as a match day's
// fixtures.) The orders of the new size are registered again after each step.
bool DataOps::resizeStack(StackId stack, std::size_t recordSize) {
    if (std::uint64_t(store_.recordCount(stack)) * recordSize > kMaxResizedStackBytes) return false;
    if (store_.recordSize(stack) == recordSize) return true;
    if (!store_.resizeRecords(stack, static_cast<std::uint32_t>(recordSize))) return false;
    store_.setOrder(stack, Comparator{}, 0);
    return true;
}

std::vector<std::uint32_t> DataOps::leagueIds() {
    std::vector<std::uint32_t> ids;
    LeagueRecord league;
    for (std::uint32_t i = 0; getLeague(i, league); ++i)
        ids.push_back(std::uint32_t{league.id}); // a copy: the field is packed
    return ids;
}

bool DataOps::convert(bool& changed) {
    changed = false;
    if (settings_.table.loadMarker != kLoadMarker) {
        settings_.table.loadMarker = kLoadMarker;
        changed = true;
    }
    const std::uint32_t version = settings_.table.version;
    const bool known = version >= kOldestVersion && version <= kDataFileVersion;
    const std::uint32_t previousLeague = settings_.currentLeague;

    if (known && version <= 805) {
        // Match days grew to 24 bytes.
        for (std::uint32_t id : leagueIds()) {
            selectLeague(id);
            const StackId days = settings_.matchDaysStack;
            if (!store_.hasStack(days)) continue;
            if (!resizeStack(days, sizeof(MatchDayRecord))) return false;
            MatchDayRecord day;
            for (std::uint32_t i = 0; store_.get(days, i, &day); ++i) {
                std::memset(reinterpret_cast<std::uint8_t*>(&day) + offsetof(MatchDayRecord, extraGroup), 0,
                            sizeof day - offsetof(MatchDayRecord, extraGroup));
                store_.put(days, i, &day, true);
            }
        }
        setCurrentRound(0);
        settings_.options |= CombineRounds;
        quickOptions_ = settings_.options;
    }
    if (known && version <= 806) {
        // Divisions gained their colours; saving each one refreshes its teams.
        for (std::uint32_t id : leagueIds()) {
            selectLeague(id);
            if (!store_.hasStack(settings_.divisionsStack)) continue;
            if (!resizeStack(settings_.divisionsStack, sizeof(DivisionRecord))) return false;
            registerOrders();
            std::vector<std::uint32_t> divisions;
            DivisionRecord division;
            for (std::uint32_t i = 0; getDivision(i, division); ++i)
                divisions.push_back(std::uint32_t{division.id});
            for (std::uint32_t divisionId : divisions) {
                if (findDivision(divisionId, &division) < 0) continue;
                division.colourNormal = 0;
                division.colourDisable = kDisableColour;
                if (saveDivision(division) < 0) return false;
            }
        }
    }
    if (known && version <= 807) {
        // Leagues and fixtures grew to their present sizes.
        if (!resizeStack(settings_.leaguesStack, sizeof(LeagueRecord))) return false;
        registerOrders();
        for (std::uint32_t id : leagueIds()) {
            selectLeague(id);
            MatchDayRecord day;
            for (std::uint32_t i = 0; getMatchDay(i, day); ++i)
                if (store_.hasStack(day.fixturesStack) &&
                    !resizeStack(day.fixturesStack, sizeof(FixtureRecord)))
                    return false;
        }
    }
    if (known && version <= 808) {
        for (std::uint32_t id : leagueIds()) {
            selectLeague(id);
            if (!mergeMatchDayGroups()) return false;
        }
    }
    if (known && version <= 808) selectLeague(previousLeague);

    if (known && version <= 809) {
        // Officials arrived, and with them the officials fields of fixtures and the home field
        // of teams. Every league gets a new, empty officials stack: whatever the bytes of the
        // field held before, they named no officials (taking them up could share another stack).
        LeagueRecord league;
        for (std::uint32_t l = 0; getLeague(l, league); ++l) {
            league.officialsStack = store_.createStack(0, sizeof(OfficialRecord));
            if (league.officialsStack == 0) return false;
            putRecord(settings_.leaguesStack, l, league, true);
            DivisionRecord division;
            for (std::uint32_t d = 0; getRecord(league.divisionsStack, d, division); ++d) {
                std::memset(division.reserved, 0, 4);
                putRecord(league.divisionsStack, d, division, true);
                if (store_.hasStack(division.teamsStack) &&
                    !resizeStack(division.teamsStack, sizeof(TeamRecord)))
                    return false;
            }
            MatchDayRecord day;
            for (std::uint32_t m = 0; getRecord(league.matchDaysStack, m, day); ++m)
                if (store_.hasStack(day.fixturesStack) &&
                    !resizeStack(day.fixturesStack, sizeof(FixtureRecord)))
                    return false;
        }
        changed = true;
    }
    if (!known) {
        std::memset(reinterpret_cast<std::uint8_t*>(&settings_) + offsetof(SettingsBlock, factors), 0,
                    sizeof settings_ - offsetof(SettingsBlock, factors));
        for (int k = 0; k < 5; ++k) {
            settings_.table.resultIndicators[k][0] = kDefaultResultIndicators[k];
            settings_.table.resultIndicators[k][1] = '\0';
        }
        store_.deleteStack(FixedStack::Settings);
        store_.createStack(FixedStack::Settings, sizeof(SettingsBlock));
        store_.insert(FixedStack::Settings, &settings_);
        if (settings_.table.couponSize == 0) settings_.table.couponSize = kDefaultPoolsMatchCount;
        store_.deleteStack(FixedStack::Perms);
        changed = true;
    }
    if (!store_.hasStack(FixedStack::Colours)) {
        std::memcpy(colours_.slots, kDefaultColours.data(), sizeof kDefaultColours);
        store_.createStack(FixedStack::Colours, sizeof(ColourTable));
        store_.insert(FixedStack::Colours, &colours_);
        changed = true;
    }
    registerOrders();
    return true;
}

// Files before version 809 could split one date into several groups of fixtures. The fixtures
// of every extra group move into the date's main match day, made when there is none.
bool DataOps::mergeMatchDayGroups() {
    const StackId days = settings_.matchDaysStack;
    for (;;) {
        MatchDayRecord extra;
        std::uint32_t extraAt = 0;
        while (getMatchDay(extraAt, extra) && extra.extraGroup == 0) ++extraAt;
        if (extraAt >= matchDayCount()) return true;

        MatchDayRecord main;
        bool found = false;
        for (std::uint32_t i = 0; !found && getMatchDay(i, main); ++i)
            found = main.date == extra.date && main.extraGroup == 0;
        if (!found) {
            main = MatchDayRecord{};
            main.date = extra.date;
            main.fixturesStack = store_.createStack(0, sizeof(FixtureRecord));
            if (main.fixturesStack == 0 || !insertRecord(days, main)) return false;
            setOrderIfSized(main.fixturesStack, compareFixtureSequence, sizeof(FixtureRecord));
        }
        if (main.fixturesStack != extra.fixturesStack) {
            FixtureRecord fixture;
            for (std::uint32_t f = 0; getRecord(extra.fixturesStack, f, fixture); ++f)
                if (!insertRecord(main.fixturesStack, fixture)) return false;
            store_.deleteStack(extra.fixturesStack);
        }
        // The extra group may have moved when the main match day went in before it.
        bool removed = false;
        MatchDayRecord day;
        for (std::uint32_t i = 0; !removed && getMatchDay(i, day); ++i)
            if (day.extraGroup != 0 && day.date == extra.date && day.fixturesStack == extra.fixturesStack)
                removed = store_.remove(days, i);
        if (!removed) return false;
    }
}

} // namespace goalvane
