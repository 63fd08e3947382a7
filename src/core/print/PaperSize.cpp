/*
 * Picks a paper from an exact lower-case word or from the territory part of a locale name, with A4
 * as the fallback for locales.
 */
#include "print/PaperSize.h"

#include <cstdlib>

namespace goalvane {

std::optional<Paper> paperNamed(std::string_view name) {
    if (name == "a4") return Paper::A4;
    if (name == "letter") return Paper::Letter;
    if (name == "legal") return Paper::Legal;
    return std::nullopt;
}

Paper paperOfLocale(std::string_view locale) {
    // language_TERRITORY.codeset@modifier: the territory decides.
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return Paper::A4;
    std::string_view territory = locale.substr(underscore + 1);
    // Without a codeset or modifier the search finds nothing and the whole rest is kept.
    territory = territory.substr(0, territory.find_first_of(".@"));
    return territory == "US" || territory == "CA" ? Paper::Letter : Paper::A4;
}

Paper localePaper() {
    // An empty variable counts as unset, but the first non-empty one decides: LC_ALL=C gives A4
    // even when LANG is en_US.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return paperOfLocale(value);
    return Paper::A4;
}

} // namespace goalvane
