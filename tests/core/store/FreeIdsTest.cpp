/*
 * Drives the free-id tracker with random takes and releases beside a std::set of the ids in use,
 * and after each step compares its smallest free id with one found by counting up from 1.
 */
#include "store/FreeIds.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <vector>

namespace goalvane {
namespace {

TEST(FreeIds, TheSmallestFreeIdFollowsEveryTakeAndRelease) {
    FreeIds free;
    std::set<StackId> used;
    std::mt19937 random(5);
    const StackId far[] = {0x10000000, 0x10000001, std::numeric_limits<StackId>::max(), -16, 0};
    for (int step = 0; step < 5000; ++step) {
        const StackId id = random() % 8 == 0 ? far[random() % 5] : StackId(random() % 40);
        if (random() % 2 == 0) {
            free.take(id);
            // Ids of zero or below are taken and released as well, but the model skips them
            // because the search starts at 1.
            if (id > 0) used.insert(id);
        } else {
            free.release(id);
            used.erase(id);
        }
        StackId expected = 1;
        while (used.count(expected)) ++expected;
        ASSERT_EQ(free.smallest(), expected) << "step " << step;
    }

    // Built at once from the ids in use (as after a load), it hands out the same ids.
    FreeIds built;
    // The ids go in descending order with a negative one last, so assign cannot count on sorted or
    // positive input.
    std::vector<StackId> ids(used.rbegin(), used.rend());
    ids.push_back(-10);
    built.assign(ids);
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(built.smallest(), free.smallest());
        built.take(built.smallest());
        free.take(free.smallest());
    }
}

} // namespace
} // namespace goalvane
