#pragma once

// A schedule pattern file of the benchmarks' own: a round robin by the circle method for every even
// count, the first meetings in the odd weeks.

#include "schedule/SchedulePattern.h"

#include <string>

namespace goalvane::bench {

inline SchedulePattern circlePattern() {
    std::string bytes(kSchedulePatternFileSize, '0');
    for (int n = kSchedulePatternMinTeams; n <= kSchedulePatternMaxTeams; n += 2)
        for (int round = 0; round < n - 1; ++round)
            for (int k = 0; k < n / 2; ++k) {
                const int home = k == 0 ? n - 1 : (round + k) % (n - 1);
                const int away = (round + n - 1 - k) % (n - 1);
                const std::size_t offset = std::size_t((n - 4) / 2) * kSchedulePatternBlockSize +
                                           std::size_t(home) * kSchedulePatternRowSize +
                                           std::size_t(away) * 3;
                bytes.replace(offset, 3, std::to_string(1000 + 2 * round + 1).substr(1));
            }
    return *parseSchedulePattern(bytes);
}

} // namespace goalvane::bench
