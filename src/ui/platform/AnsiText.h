#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace goalvane {

// The one boundary between the core's Windows ANSI (code page 1252) bytes and Qt's text.
// Characters that code page 1252 cannot hold become "?".
QString fromAnsi(std::string_view cp1252);
std::string toAnsi(const QString& text);

// True when text survives the trip to cp1252 unchanged.
bool fitsAnsi(const QString& text);

} // namespace goalvane
