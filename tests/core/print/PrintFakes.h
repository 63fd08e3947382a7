#pragma once

#include <string>
#include <vector>

#include "print/PrintWindow.h"

namespace goalvane::test {

// A progress window that records what it shows; "Cancel" is pressed at the given pump.
class FakePrintWindow final : public PrintWindow {
public:
    void show(std::string_view caption) override {
        shown = true;
        captions.emplace_back(caption);
    }
    void setCaption(std::string_view caption) override { captions.emplace_back(caption); }
    void setProgress(std::int32_t value) override { progress = value; }
    bool pumpMessages() override { return ++pumps >= cancelAtPump && cancelAtPump > 0; }
    void close() override { ++closes; }

    bool shown = false;
    std::vector<std::string> captions;
    std::int32_t progress = -1;
    int pumps = 0;
    int cancelAtPump = 0; // 0: never
    int closes = 0;
};

} // namespace goalvane::test
