#include "CommandClock.h"

#include <cerrno>
#include <cstdlib>

namespace goalvane::cli {

CommandClock::CommandClock() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch) return;
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (*end == '\0' && errno == 0 && seconds >= 0) fixed_.emplace(static_cast<std::time_t>(seconds));
}

} // namespace goalvane::cli
