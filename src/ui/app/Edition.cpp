/*
 * Builds the dotted version text, whose last part comes from the edition.
 */
#include "ui/app/Edition.h"

#include <cstdio>

namespace goalvane {

std::string versionNumber(const Edition& edition) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d.%02d.%d", 8, 10, 6, edition.build);
    return text;
}

} // namespace goalvane
