// Fuzzes the exchange file reader: any bytes are read as an exchange file and merged into a small
// league, which must never crash, hang or corrupt the database.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/Progress.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ImportMerge.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "small_league.h"

namespace {

using namespace goalvane;

// The small league with teams "Town A", "Town B", "A", "B" (an alias "Towne" for "Town A"), a
// field and an official.
void buildLeague(DataOps& data) {
    data.setSetting32(SettingOptions, ShootOut);
    const std::uint32_t division = fuzz::addSmallLeague(data);
    for (const char* name : {"Town A", "Town B", "A", "B"}) {
        TeamRecord team{};
        setText(team.name, name);
        team.divisionId = division;
        data.saveTeam(team);
    }
    FieldRecord field{};
    setText(field.name, "Field 1");
    field.divisionId = division;
    data.saveField(field);
    OfficialRecord official{};
    setText(official.name, "Ref One");
    official.divisionId = division;
    data.saveOfficial(official);
    TeamAliasRecord alias{};
    setText(alias.replaceName, "Towne");
    setText(alias.withName, "Town A");
    data.saveAlias(alias);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    std::string input(reinterpret_cast<const char*>(bytes), size);
    // Read as text (DOS mode) and in binary (Unix mode).
    for (const bool binary : {false, true}) {
        std::FILE* file = ::fmemopen(input.data(), input.size(), "rb");
        if (!file) return 0;
        DataOps data;
        buildLeague(data);
        ImportMerge merge(data, 0, 2147483647);
        NoProgress progress;
        const ExchangeReadCounts counts = readExchange(file, binary, ':', data.hasOption(ShootOut), merge,
                                                       progress, [](const ReportedLine&) {});
        std::fclose(file);
        if (counts.added + counts.updated + counts.rejected > kExchangeRecordLimit) __builtin_trap();
    }
    return 0;
}
