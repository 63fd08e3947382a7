/*
 * Checks the arithmetic behind a perm: the combination count of one column, the total over the
 * columns in use, its display text and the recount of marks per column. permOf builds a record
 * from a few columns, and the tables feed it to totalNcr. Counts are doubles compared with a
 * relative tolerance, because they may be fractions or exceed 64 bits.
 */
#include "predict/PermArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace goalvane {
namespace {

struct ColumnSpec {
    int column;
    std::uint16_t of;
    std::uint16_t best;
};

// The field bestColumns holds one less than the number of columns combined, hence accumulated - 1;
// an accumulated of 0 would wrap to 65535.
PermRecord permOf(std::initializer_list<ColumnSpec> columns, std::uint16_t accumulated) {
    PermRecord perm{};
    perm.bestColumns = static_cast<std::uint16_t>(accumulated - 1);
    for (const ColumnSpec& c : columns) {
        perm.of[c.column] = c.of;
        perm.best[c.column] = c.best;
    }
    return perm;
}

TEST(PermArithmetic, NCrOfAColumn) {
    struct Case {
        int n, r;
        double expected;
    };
    // With r above n the count isn't 0: C(2, 5) gives 2 * 1 over 5!, which is 2/120. With r = 0 it
    // is 0, not the textbook 1.
    for (const Case& c :
         {Case{3, 2, 3.0}, Case{8, 3, 56.0}, Case{4, 3, 4.0}, Case{5, 5, 1.0}, Case{0, 3, 0.0},
          Case{3, 0, 0.0}, Case{2, 5, 2.0 / 120.0}, Case{70, 35, 1.1218627781666e20}}) {
        SCOPED_TRACE(testing::Message() << "C(" << c.n << ", " << c.r << ")");
        EXPECT_NEAR(c.expected, nCr(c.n, c.r), std::abs(c.expected) * 1e-12);
    }
}

TEST(PermArithmetic, TotalOfThePerm) {
    struct Case {
        const char* name;
        PermRecord perm;
        double expected;
    };
    // Each total is the product of the columns' counts times C(columns used, columns combined).
    // Three columns of 56 taken two at a time give 3 * 175,616 = 526,848; two columns of 4 with
    // three to combine give 16 * 2/3! = 16/3.
    const Case cases[] = {
        {"one column", permOf({{0, 3, 2}}, 1), 3.0},
        {"three columns of 56", permOf({{0, 8, 3}, {1, 8, 3}, {2, 8, 3}}, 2), 3.0 * 56 * 56 * 56},
        {"more best columns than used", permOf({{0, 4, 3}, {1, 4, 3}}, 3), 16.0 / 3.0},
        {"Of below Best first counts 1", permOf({{0, 2, 5}, {1, 4, 3}}, 2), 4.0},
        {"Of below Best later changes nothing", permOf({{0, 4, 3}, {1, 2, 5}}, 2), 4.0},
        {"Best 0 changes nothing", permOf({{0, 4, 0}, {1, 4, 3}}, 2), 4.0},
        {"nothing marked", permOf({}, 1), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.expected, totalNcr(c.perm), c.expected * 1e-12);
    }
    EXPECT_EQ(526848, static_cast<long>(totalNcr(cases[1].perm)));
    EXPECT_EQ(5, static_cast<long>(totalNcr(cases[2].perm)));
}

TEST(PermArithmetic, CountTexts) {
    struct Case {
        double count;
        const char* text;
    };
    for (const Case& c : {Case{526848.0, "526,848"}, Case{16.0 / 3.0, "5"}, Case{3.0, "3"}, Case{0.0, "-"},
                          Case{2.0 / 120.0, "-"}, Case{999.9, "999"}, Case{1000.0, "1,000"},
                          Case{std::ldexp(1.0, 70), "1,180,591,620,717,411,303,424"}, Case{HUGE_VAL, "-"}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.text, ncrText(c.count));
    }
}

TEST(PermArithmetic, RecountOfCountsOnlyTheCouponLines) {
    PermRecord perm{};
    perm.rows[0] = 0b0000'0011;  // A, B
    perm.rows[1] = 0b0000'0001;  // A
    perm.rows[29] = 0b1000'0000; // H, the last line of a 30-line coupon
    perm.rows[30] = 0b1111'1111; // beyond the coupon: kept but not counted
    perm.best[0] = 2;
    perm.of[3] = 9; // stale

    recountOf(perm, 30);

    const std::uint16_t expected[8] = {2, 1, 0, 0, 0, 0, 0, 1};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(expected[n], perm.of[n]) << "column " << n;
    EXPECT_EQ(0xFF, perm.rows[30]);
    EXPECT_EQ(2, perm.best[0]);

    // With 70 lines the full mask in rows[30] counts too, so column A goes from 2 to 3.
    recountOf(perm, 70);
    EXPECT_EQ(3, perm.of[0]);
}

} // namespace
} // namespace goalvane
