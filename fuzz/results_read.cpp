// Fuzzes the results file readers: any bytes are read as a results CSV file and as an
// openfootball JSON file, and what they give is merged into a small league (new teams into its
// division), which must never crash, hang or corrupt the database.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Progress.h"
#include "exchange/ImportMerge.h"
#include "exchange/ResultsImport.h"
#include "league/DataOps.h"
#include "small_league.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace goalvane;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    resultsFormatOf(input);
    for (const ResultsFormat format : {ResultsFormat::Csv, ResultsFormat::OpenFootballJson}) {
        const ResultsFile results = readResultsFile(input, format);
        if (!results.refusal.empty() && !results.matches.empty()) __builtin_trap();
        DataOps data;
        const std::uint32_t division = fuzz::addSmallLeague(data);
        ImportMerge merge(data, 0, 2147483647, division, ImportMerge::Rule::Results);
        NoProgress progress;
        std::vector<std::string> notes;
        const ExchangeReadCounts counts =
            mergeResults(data, results, merge, progress, std::int64_t(size), [](const ReportedLine&) {}, notes).counts;
        if (counts.added + counts.updated + counts.rejected > kExchangeRecordLimit) __builtin_trap();
        // A match never removes another under the results rule.
        if (counts.removed != 0) __builtin_trap();
        // Odds kept are chances that add up to 1.
        for (const auto& [key, odds] : data.odds()) {
            const double sum = odds.home + odds.draw + odds.away;
            if (!(odds.home > 0 && odds.draw > 0 && odds.away > 0 && sum > 0.999999 && sum < 1.000001)) __builtin_trap();
        }
    }
    return 0;
}
