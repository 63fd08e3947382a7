#include "store/StackIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace goalvane {
namespace {

// Ids near and far, of either sign, set, moved and erased in turn, so that the table grows past
// ids first held in the hash map.
TEST(StackIndex, FindsWhatWasSetWhereverTheIdLies) {
    StackIndex index;
    std::map<StackId, std::uint32_t> model;
    std::mt19937 random(9);
    for (int step = 0; step < 20000; ++step) {
        const std::uint32_t kind = random() % 10;
        const StackId id = kind < 6   ? StackId(random() % 400)
                           : kind < 8 ? -StackId(random() % 20)
                                      : StackId(0x10000000 + random() % 5);
        if (random() % 3 == 0) {
            index.erase(id);
            model.erase(id);
        } else {
            const std::uint32_t slot = random() % 1000;
            index.set(id, slot);
            model[id] = slot;
        }
        const StackId probe = StackId(random() % 450) - 20;
        const auto it = model.find(probe);
        ASSERT_EQ(index.find(probe), it == model.end() ? StackIndex::kNone : it->second) << "step " << step;
    }
    for (const auto& [id, slot] : model) EXPECT_EQ(index.find(id), slot);
}

} // namespace
} // namespace goalvane
