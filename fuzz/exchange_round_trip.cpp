// Fuzzes the export's round trip: teams, a field and an official with any names (as a data file
// may hold them) play a fixture that is exported and read back into a league of the same names.
// The names must come back as they went out, or the fixture must stay out of the file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/Progress.h"
#include "exchange/Clipboard.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExportFlow.h"
#include "exchange/ImportMerge.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "small_league.h"
#include "support/SilentPrompter.h"

namespace {

using namespace goalvane;

constexpr PackedDate kDay = packDate(2024, 8, 10);

struct Names {
    std::string home, away, venue, referee;
};

class TextClipboard final : public Clipboard {
public:
    bool setText(std::string_view text) override {
        text_ = text;
        return true;
    }
    std::optional<std::string> text() override { return text_; }

private:
    std::string text_;
};

// The league holding the names, with what the export writes of them; false when the names cannot
// make one (no two distinct teams).
bool buildLeague(DataOps& data, const Names& names) {
    const std::uint32_t division = fuzz::addSmallLeague(data);
    for (const std::string* name : {&names.home, &names.away}) {
        TeamRecord team{};
        setText(team.name, *name);
        team.divisionId = division;
        if (!data.saveTeam(team)) return false;
    }
    if (!names.venue.empty()) {
        FieldRecord field{};
        setText(field.name, names.venue);
        field.divisionId = division;
        data.saveField(field);
    }
    if (!names.referee.empty()) {
        OfficialRecord official{};
        setText(official.name, names.referee);
        official.divisionId = division;
        data.saveOfficial(official);
    }
    return true;
}

// A record's name as a name field keeps it: 23 bytes, up to a NUL.
std::string fieldText(std::string text) {
    text = text.substr(0, std::min(text.find('\0'), std::size_t(23)));
    return text;
}

// The program trims the blanks at the end of field and official names when it stores them.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string teamName(DataOps& data, std::uint32_t id) {
    TeamRecord team;
    return data.findTeam(id, team) ? std::string(withoutTrailingBlanks(textOf(team.name))) : "?";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 2) return 0;
    static const char separators[] = {':', ';', ',', '|', '\t', '/'};
    const char separator = separators[bytes[0] % sizeof separators];
    const bool unixMode = bytes[0] & 0x80;
    // The names, split at 0xFF bytes.
    std::vector<std::string> parts(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (bytes[i] == 0xFF && parts.size() < 4)
            parts.emplace_back();
        else
            parts.back() += char(bytes[i]);
    }
    parts.resize(4);
    const Names names{fieldText(parts[0]), fieldText(parts[1]), trimmed(fieldText(parts[2])),
                      trimmed(fieldText(parts[3]))};
    if (withoutTrailingBlanks(names.home).empty() || withoutTrailingBlanks(names.away).empty() ||
        withoutTrailingBlanks(names.home) == withoutTrailingBlanks(names.away))
        return 0;

    DataOps source;
    if (!buildLeague(source, names)) return 0;
    FixtureRecord fixture{};
    fixture.homeTeam = source.findTeamByName(names.home, true);
    fixture.awayTeam = source.findTeamByName(names.away, true);
    FieldRecord field;
    if (source.getField(0, field)) fixture.venue = field.id;
    OfficialRecord official;
    if (source.getOfficial(0, official)) fixture.referee = official.id;
    fixture.homeGoals = 2;
    fixture.awayGoals = 1;
    fixture.status = 1;
    fixture.sequence = kSequenceLast;
    if (fixture.homeTeam == 0 || fixture.awayTeam == 0 || !source.saveFixture(kDay, fixture)) return 0;

    ExportOptions options;
    options.separator = separator;
    options.unixMode = unixMode;
    TextClipboard clipboard;
    NoProgress progress;
    test::SilentPrompter prompter;
    const ExportResult result = exportFixtures(source, {kDay, kDay, ExportToClipboard, "", ""}, options, progress,
                                               prompter, &clipboard);
    const std::string text = clipboard.text().value_or("");
    if (result.refused == 1) {
        if (!text.empty() || result.lines != 0) __builtin_trap();
        return 0;
    }
    if (result.lines != 1) __builtin_trap();

    DataOps copy;
    if (!buildLeague(copy, names)) __builtin_trap();
    std::string bytesOut = text;
    std::FILE* in = ::fmemopen(bytesOut.data(), bytesOut.size(), "rb");
    if (!in) return 0;
    ImportMerge merge(copy, 0, 2147483647);
    const ExchangeReadCounts counts =
        readExchange(in, unixMode, separator, false, merge, progress, [](const ReportedLine&) {});
    std::fclose(in);
    if (counts.added != 1 || counts.rejected != 0) __builtin_trap();
    FixtureRecord back;
    if (!copy.getFixture(kDay, 0, back)) __builtin_trap();
    if (teamName(copy, back.homeTeam) != withoutTrailingBlanks(names.home) ||
        teamName(copy, back.awayTeam) != withoutTrailingBlanks(names.away) ||
        (back.venue != 0) != !names.venue.empty() || (back.referee != 0) != !names.referee.empty())
        __builtin_trap();
    return 0;
}
