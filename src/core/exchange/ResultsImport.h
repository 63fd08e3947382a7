#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/ExchangeReader.h"
#include "exchange/ResultsFile.h"

namespace goalvane {

class ImportMerge;
class Progress;

// A name from a results file (UTF-8) as the records hold it: cp1252, cut to the 24 characters of
// a name field. Nothing when cp1252 has no byte for one of its characters.
std::optional<std::string> recordNameOf(std::string_view utf8);

// Merges the matches of a results file as exchange lines would be: round 0, the score and status
// 1 when played, status 0 and no score when not, the referee by name. At most
// kExchangeRecordLimit matches are taken; progress goes from 0 to totalBytes.
ExchangeReadCounts mergeResults(const ResultsFile& results, ImportMerge& merge, Progress& progress,
                                std::int64_t totalBytes,
                                const std::function<void(const RejectedLine&)>& onRejected);

} // namespace goalvane
