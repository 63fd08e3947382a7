#include "ui/main/FreeResources.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace goalvane {

namespace {

// The number of kilobytes on the line "key: value kB", or -1.
long long meminfoValue(std::string_view meminfo, std::string_view key) {
    std::size_t at = 0;
    while (at < meminfo.size()) {
        const std::size_t end = std::min(meminfo.find('\n', at), meminfo.size());
        const std::string_view line = meminfo.substr(at, end - at);
        if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
            long long value = -1;
            std::istringstream(std::string(line.substr(key.size() + 1))) >> value;
            return value;
        }
        at = end + 1;
    }
    return -1;
}

int percent(long long part, long long whole) {
    if (whole <= 0) return 100;
    return static_cast<int>(std::clamp(part, 0LL, whole) * 100 / whole);
}

} // namespace

std::optional<FreeResources> freeResourcesFrom(std::string_view meminfo) {
    const long long total = meminfoValue(meminfo, "MemTotal");
    const long long free = meminfoValue(meminfo, "MemFree");
    if (total <= 0 || free < 0) return std::nullopt;
    long long available = meminfoValue(meminfo, "MemAvailable");
    if (available < 0) available = free; // kernels before 3.14
    FreeResources resources;
    resources.system = percent(available, total);
    resources.gdi = percent(free, total);
    resources.user = percent(meminfoValue(meminfo, "SwapFree"), meminfoValue(meminfo, "SwapTotal"));
    return resources;
}

std::optional<FreeResources> freeResources() {
    std::ifstream in("/proc/meminfo");
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return freeResourcesFrom(text.str());
}

std::string freeResourcesLine(const FreeResources& resources) {
    char line[96];
    std::snprintf(line, sizeof line, "RESOURCES:   Sys: %d      GDI: %d      Usr: %d", resources.system,
                  resources.gdi, resources.user);
    return line;
}

} // namespace goalvane
