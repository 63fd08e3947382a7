#include "store/FreeIds.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>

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
            if (id > 0) used.insert(id);
        } else {
            free.release(id);
            used.erase(id);
        }
        StackId expected = 1;
        while (used.count(expected)) ++expected;
        ASSERT_EQ(free.smallest(), expected) << "step " << step;
    }
}

} // namespace
} // namespace goalvane
