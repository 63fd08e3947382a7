#pragma once

// Fakes of the clipboard and of the copy dialog, for the exchange tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/Clipboard.h"
#include "exchange/CopyChoice.h"
#include "league/FixedText.h"

namespace goalvane::test {

class FakeClipboard final : public Clipboard {
public:
    bool setText(std::string_view text) override {
        content = std::string(text);
        return accepts;
    }
    std::optional<std::string> text() override { return content; }
    std::optional<std::string> content;
    bool accepts = true;
};

// Answers the copy dialog with fixed choices, remembering what it was shown.
class FakeCopyChoice final : public CopyChoice {
public:
    bool run(CopySettingsRecord& settings, bool unixMode) override {
        shown = settings;
        shownUnixMode = unixMode;
        if (!proceed) return false;
        settings.flags = flags;
        setText(settings.fileName, fileName);
        return true;
    }
    bool proceed = true;
    std::uint16_t flags = CopyToClipboard;
    std::string fileName;
    std::optional<CopySettingsRecord> shown;
    bool shownUnixMode = false;
};

} // namespace goalvane::test
