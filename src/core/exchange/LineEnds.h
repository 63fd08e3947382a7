#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// Text as the files and the clipboard of this subsystem carry it: the "\n" line ends the core
// writes become CR LF in DOS mode and stay single line feeds in Unix mode
// ("Enable Unix® Mode For Export?").
std::string withLineEnds(std::string_view text, bool unixMode);

// The line end of the mode.
constexpr std::string_view lineEnd(bool unixMode) {
    return unixMode ? std::string_view("\n") : std::string_view("\r\n");
}

} // namespace goalvane
