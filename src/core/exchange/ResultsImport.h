#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/ExchangeReader.h"
#include "exchange/ResultsFile.h"

namespace goalvane {

class DataOps;
class ImportMerge;
class Progress;

// Whether a match of the file that can be stored names a team that the current league has by
// neither name nor replacement: only then is there a division for new teams to choose.
bool resultsNameNewTeams(DataOps& data, const ResultsFile& results);

// What the merge of a results file did beside the counts of its matches.
struct ResultsMerged {
    ExchangeReadCounts counts;
    std::vector<std::string> moved; // an entry of the error file per unplayed fixture moved
};

// Merges the matches of a results file as exchange lines would be (the merge should follow the
// results rule): the score and status 1 when played, status 0 and no score when not, a match
// the file marks postponed, cancelled or abandoned with the status of the records' own of that
// name, the referee by name. Matches outside the merge's range are counted apart; the unplayed
// fixtures the file's matches moved are moved first (ImportMerge::moveUnplayed); at most
// kExchangeRecordLimit matches in range are merged, the rest counted as unread. Names become
// record names (RecordName.h); each name that had to be transliterated is told once in notes.
// The odds of a stored match are kept in data. Progress goes from 0 to totalBytes.
ResultsMerged mergeResults(DataOps& data, const ResultsFile& results, ImportMerge& merge, Progress& progress,
                           std::int64_t totalBytes, const std::function<void(const ReportedLine&)>& onReported,
                           std::vector<std::string>& notes);

} // namespace goalvane
