#pragma once

#include <optional>

#include "store/Clock.h"

namespace goalvane::cli {

// The moment gvane-cli takes as now, for the life of the command: SOURCE_DATE_EPOCH (seconds
// since 1970) when it holds a whole number, the convention of tools whose output is to be made
// again the same (a page header's date, a site's time stamp); else the real clock.
class CommandClock {
public:
    CommandClock();

private:
    std::optional<FixedClock> fixed_;
};

} // namespace goalvane::cli
