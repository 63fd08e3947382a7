#pragma once

#include <QString>

namespace goalvane {

// The program's name as its windows, message boxes and printed documents show it.
inline QString productName() {
    return QStringLiteral("Goalvane");
}

} // namespace goalvane
