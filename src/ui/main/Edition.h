#pragma once

#include <string>

namespace goalvane {

// What sets the two builds of the program apart. gvane32 is the usual one; gvane16 (built with
// GOALVANE_16BIT) keeps a settings file of its own, ends its version in .16 and can show a line
// of free system resources in the main window.
struct Edition {
    const char* programName;
    const char* settingsFileName;
    int build;          // the last part of the version number
    bool resourcesLine; // [Debug] "Resources" and the free-resources line of the main window
};

inline constexpr Edition kEdition32{"gvane32", "gvane32.ini", 32, false};
inline constexpr Edition kEdition16{"gvane16", "gvane16.ini", 16, true};

// "8.10.06.32" (or "8.10.06.16").
std::string versionNumber(const Edition& edition);

} // namespace goalvane
