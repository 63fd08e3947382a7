#pragma once

// A prompter that answers every message OK and keeps nothing, for the loops of benchmarks and
// fuzz targets, which must neither stop on a message nor grow with each one.

#include "base/Prompter.h"

namespace goalvane::test {

class SilentPrompter final : public Prompter {
public:
    int ask(int, int, std::string_view, std::string_view) override { return ResultOk; }
};

} // namespace goalvane::test
