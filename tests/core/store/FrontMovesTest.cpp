/*
 * Checks that a series of moves to the front, given as positions, ends in the same order as
 * splicing a real std::list one move at a time.
 */
#include "store/FrontMoves.h"

#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <random>
#include <vector>

namespace goalvane {
namespace {

TEST(FrontMoves, EndsInTheOrderThatWalkingAListGives) {
    std::mt19937 random(3);
    for (const std::size_t n : {1u, 2u, 7u, 64u, 1000u}) {
        std::list<std::size_t> walked;
        for (std::size_t i = 0; i < n; ++i) walked.push_back(i);
        FrontMoves moves(n);
        for (std::size_t step = 0; step < 3 * n; ++step) {
            // r is a position in the current order, not an item's number: from 0, 1, 2, moving
            // position 2 twice gives 2, 0, 1 and then 1, 2, 0.
            const std::size_t r = random() % n;
            walked.splice(walked.begin(), walked, std::next(walked.begin(), long(r)));
            moves.moveToFront(r);
        }
        EXPECT_EQ(moves.order(), std::vector<std::size_t>(walked.begin(), walked.end())) << n << " items";
    }
}

} // namespace
} // namespace goalvane
