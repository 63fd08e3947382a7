#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "exchange/ExchangeLine.h"
#include "league/Records.h"

namespace goalvane {

class DataOps;

// Merges parsed exchange lines into the current league through save fixture.
//
// Exchange files keep the peers' rule: within a date and round the fixture of the same home and
// away team is updated (scores when the line's status is not 0, the status only while the stored
// one is 0), fixtures of that round sharing a team are removed, and otherwise the fixture is
// added at the end of its date.
//
// Results files give every match round 0, and a team may have two matches on a date (a
// postponed listing beside the played match, or both meetings of a pairing): there a match never
// removes another. A fixture of that date with the same home and away team (any round) is
// updated, unless this merge has stored a match in it already (the pairing's second meeting of
// that date in the file) or the save would remove a fixture before it in its round; any other
// match goes into the first round of its date in which neither team plays.
class ImportMerge {
public:
    enum class Outcome { Added, Updated, Rejected, OutsideRange };
    enum class Rule { Exchange, Results };

    struct Merged {
        Outcome outcome = Outcome::Rejected;
        std::string rejection;            // with Rejected: why
        std::vector<std::string> removed; // fixtures removed to make room, as exchange lines
    };

    // Lines dated outside start..end are passed over (OutsideRange). A team name that is neither a team's nor a
    // replacement's becomes a new team of newTeamDivision (a division of the current league),
    // or, when that is 0, rejects its line; a rejected line makes no team. The league's teams,
    // fields and officials must not be changed by others while the merge is in use: their names
    // are looked up once.
    ImportMerge(DataOps& data, PackedDate start, PackedDate end, std::uint32_t newTeamDivision = 0,
                Rule rule = Rule::Exchange);

    Merged merge(const ExchangeLine& line);

    // Exchange rule: a line that updates a stored fixture also brings its coupon number and venue
    // when it holds them (a coupon number other than 0, a venue the league knows), so that a copy
    // receives the pools matches of another. Off by default: peers rely on the result-only rule.
    void setTakeCoupon(bool take) { takeCoupon_ = take; }
    // Every fixture added or updated is marked changed since the last export, as an edit in the
    // fixtures window marks it, so that the import can be passed on with export --changed.
    void setMarkChanged(bool mark) { markChanged_ = mark; }

    bool inRange(PackedDate date) const { return date >= start_ && date <= end_; }

    // A match of a results file: its date and the names of its teams.
    struct Listed {
        PackedDate date = 0;
        std::string homeTeam;
        std::string awayTeam;
    };
    // Results rule, before the file's matches (listed, all in range) are merged: an unplayed
    // fixture (status 0, no score) of the league from the first to the last date listed, whose
    // home and away team the file lists on other dates but not on its own, was moved. It goes to
    // the listed date nearest its own that has no fixture of the pair yet (in a round where neither
    // team plays), or is deleted when there is none. Returns an entry for the error file per
    // fixture moved.
    std::vector<std::string> moveUnplayed(const std::vector<Listed>& listed);

    // Results rule: matches stored in a round other than their line's, beside another match of
    // a team of theirs that day.
    int laterRounds() const { return laterRounds_; }
    // Results rule: matches of a pairing that this merge had stored on their date already.
    int repeatedPairings() const { return repeatedPairings_; }
    // The earliest date of the lines merged so far; 0 before the first.
    PackedDate firstDate() const { return firstDate_; }

private:
    std::uint32_t knownTeam(const std::string& name);
    std::uint32_t addTeam(const std::string& name);
    // Where a results-file match goes on its date.
    struct ResultsPlace {
        int round = -1;       // -1 when both teams play in every round
        int stored = -1;      // the fixture of fixturesOn(date) it updates; -1 for a new one
        bool repeats = false; // this merge stored a match of the pairing on that date already
    };
    ResultsPlace resultsPlace(PackedDate date, std::uint32_t home, std::uint32_t away);
    // Results rule: the fixtures of date, read once and kept as the merge stores them.
    std::vector<FixtureRecord>& fixturesOn(PackedDate date);
    // What save fixture will do with fixture on date: whether it updates a stored one, and the
    // fixtures it removes.
    bool foreseeSave(PackedDate date, const FixtureRecord& fixture, std::vector<std::string>& removed);
    // After save fixture updated the stored fixture of fixture's teams and round: what the
    // choices above add to it.
    bool amendUpdated(PackedDate date, const FixtureRecord& fixture);

    DataOps& data_;
    PackedDate start_;
    PackedDate end_;
    std::uint32_t newTeamDivision_;
    Rule rule_;
    bool takeCoupon_ = false;
    bool markChanged_ = false;
    int laterRounds_ = 0;
    int repeatedPairings_ = 0;
    // Results rule: the matches this merge stored, as date, round, home and away team.
    std::set<std::tuple<PackedDate, int, std::uint32_t, std::uint32_t>> merged_;
    std::unordered_map<PackedDate, std::vector<FixtureRecord>> dates_;
    PackedDate firstDate_ = 0;
    std::unordered_map<std::string, std::uint32_t> teams_;     // first team of each name, blank-padded
    std::unordered_map<std::string, std::uint32_t> fields_;    // first field of each name
    std::unordered_map<std::string, std::uint32_t> officials_; // first official of each name
};

} // namespace goalvane
