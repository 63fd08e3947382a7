#pragma once

#include <string>

namespace goalvane {

// Locale-aware, case-sensitive comparison of two NUL-terminated cp1252 texts (ICU collator,
// en-US, tertiary strength): <0, 0 or >0. The one comparison behind every name order.
int lstrcmpA(const char* a, const char* b);

// A sort key for a cp1252 text: comparing two keys as std::string gives the order of lstrcmpA.
std::string collationKey(const char* cp1252);

} // namespace goalvane
