#include "exchange/ImportMerged.h"

#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "exchange/ImportMerge.h"
#include "exchange/ImportReport.h"
#include "exchange/ImportSource.h"
#include "league/DataOps.h"

namespace goalvane {

ImportMerged mergeExchangeText(DataOps& data, const ImportSource& source, const SourceLayout& layout,
                               ImportRange range, const ImportOptions& options, Progress& progress) {
    ImportMerged merged;
    startImportProgress(progress, source);
    ImportMerge merge(data, range.start, range.end, options.newTeamDivision);
    merge.setTakeCoupon(options.takeCoupon);
    merge.setMarkChanged(options.markChanged);
    merged.counts =
        readExchange(source.file(), options.unixMode, options.separator, data.hasOption(ShootOut), merge,
                     progress, [&](const ReportedLine& reported) { merged.reports += reportOf(reported); });
    merged.firstDate = merge.firstDate();
    progress.close();
    // Nothing was stored: no line reached the merge. An empty file is no exchange file either.
    if (source.size() == 0)
        merged.refusal = "it is empty";
    else if (!merged.counts.exchangeText)
        merged.refusal =
            layout.header.empty()
                ? "it is neither a results file nor an exchange file (no line of it is a fixture)"
                : unknownCsvLayout(layout.header);
    return merged;
}

} // namespace goalvane
