#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/PrintWindow.h"

namespace goalvane::test {

// A progress window that records what it shows; "Cancel" is pressed at the first look at the
// window's messages where cancelWhen holds.
class FakePrintWindow final : public PrintWindow {
public:
    void show(std::string_view caption) override {
        shown = true;
        captions.emplace_back(caption);
    }
    void setCaption(std::string_view caption) override { captions.emplace_back(caption); }
    void setProgress(std::int32_t value) override { progress = value; }
    bool pumpMessages() override { return cancelWhen && cancelWhen(); }
    void close() override { ++closes; }

    bool shown = false;
    std::vector<std::string> captions;
    std::int32_t progress = -1;
    std::function<bool()> cancelWhen; // empty: never
    int closes = 0;
};

} // namespace goalvane::test
