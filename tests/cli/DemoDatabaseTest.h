#pragma once

// The fixture of the tests that run gvane-cli on its demo database.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/CliRun.h"

namespace goalvane::test {

// DEMO.STK, made by the tool itself in a fresh folder.
class DemoDatabaseTest : public CliTest {
protected:
    void SetUp() override {
        const CliRun demo = cli({"demo", "DEMO.STK"});
        ASSERT_EQ(demo.exitCode, 0) << demo.err;
    }
};

} // namespace goalvane::test
