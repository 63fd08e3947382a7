#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace goalvane {

// The system clipboard's plain text (cp1252 bytes). The program implements it on the desktop's
// clipboard; tests fake it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's content by text; false when it could not be placed there.
    virtual bool setText(std::string_view text) = 0;
    // The clipboard's plain text. Nothing when there is none to give, after the implementation has
    // told the user why in an error box titled "Error" with one of the texts below.
    virtual std::optional<std::string> text() = 0;
};

// The fixed texts (not string-table messages) of a failed read of the clipboard.
constexpr std::string_view kClipboardNotSetUp = "Clipboard is not currently set up!";
constexpr std::string_view kClipboardCannotOpen = "Unable to open the clipboard!";
constexpr std::string_view kClipboardInvalidData = "Invalid data in clipboard!";
constexpr std::string_view kClipboardErrorTitle = "Error";

} // namespace goalvane
