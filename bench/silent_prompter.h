#pragma once

// A prompter that answers every message OK, so that no benchmark stops on one.

#include "base/Prompter.h"

namespace goalvane::bench {

class SilentPrompter final : public Prompter {
public:
    int ask(int, int, std::string_view, std::string_view) override { return ResultOk; }
};

} // namespace goalvane::bench
