#include "app/Collation.h"

#include <cstring>

namespace goalvane {

int lstrcmpA(const char* a, const char* b) { return std::strcmp(a, b); }

std::string collationKey(const char* cp1252) { return cp1252; }

} // namespace goalvane
