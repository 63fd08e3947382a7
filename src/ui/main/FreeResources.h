#pragma once

// FreeResources: the memory figures that the main window's resources line shows in place of the
// 16-bit platform's free resources.

#include <optional>
#include <string>
#include <string_view>

namespace goalvane {

// What stands in for the 16-bit platform's free system, GDI and USER resources: percentages of
// the machine's memory, as /proc/meminfo tells them. system is the available memory, gdi the
// free (unused) memory, user the free swap; each of its total, and 100 for a swap of none.
struct FreeResources {
    int system = 0;
    int gdi = 0;
    int user = 0;
};

// From the text of /proc/meminfo; nothing without the memory lines.
std::optional<FreeResources> freeResourcesFrom(std::string_view meminfo);
// From the running system; nothing when /proc/meminfo cannot be read.
std::optional<FreeResources> freeResources();

// The main window's line: "RESOURCES:   Sys: 71      GDI: 35      Usr: 100".
std::string freeResourcesLine(const FreeResources& resources);

} // namespace goalvane
