#pragma once

// The pools matches of one date as the prediction dialog works on them: the coupon view in three
// orders, the column figures of the current perm, the points the coupon would have scored and the
// prediction statistics of the four algorithms. Everything it changes is stored in the database
// at once; the view itself is a cache, rebuilt after every change.

#include "league/Records.h"
#include "league/SettingsBlock.h"
#include "predict/PoolsResult.h"
#include "store/LongArray.h"
#include "store/PackedDate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace goalvane {

class DataOps;

#pragma pack(push, 1)
// A pools match in the view: its position in the date's fixtures (where it is stored back) and
// a copy of it.
struct CouponViewEntry {
    std::int32_t position;
    FixtureRecord fixture;
};
static_assert(sizeof(CouponViewEntry) == 66);
#pragma pack(pop)

// Predictions of one algorithm over the pools matches of the date; correct counts played ones.
struct PredictionStatistics {
    std::uint16_t home = 0;
    std::uint16_t draw = 0;
    std::uint16_t away = 0;
    std::uint16_t correct = 0;
};

// View orders.
enum ViewOrder : int {
    ByCoupon = 1,      // sequence number
    ByCalcRising = 2,  // CALC of the current algorithm, ascending
    ByCalcFalling = 3, // CALC of the current algorithm, descending
};

class PredictionState {
public:
    // Saves the database's current-record positions (restored on destruction) and reads the
    // current perm and algorithm. The view stays empty until the first rebuild.
    PredictionState(DataOps& db, const PoolsPoints& poolsPoints);
    ~PredictionState();
    PredictionState(const PredictionState&) = delete;
    PredictionState& operator=(const PredictionState&) = delete;

    PackedDate date() const { return date_; }
    const PoolsPoints& poolsPoints() const { return poolsPoints_; }
    void setDate(PackedDate date) { date_ = date; }
    int viewOrder() const { return viewOrder_; }
    void setViewOrder(int order); // 1..3; others are ignored
    void nextViewOrder();         // 1 -> 2 -> 3 -> 1

    int currentPerm() const { return perm_; }
    int currentAlgorithm() const { return algorithm_; }
    // Stores the choice as the database's current one and takes it over (the perm is loaded).
    void setCurrentPerm(int perm);
    void setCurrentAlgorithm(int algorithm);
    // Takes over the database's current perm (loading it) and algorithm.
    void loadSettings();
    // The current perm as loaded; the perm editor edits it in place and writes it to the database.
    PermRecord& perm() { return permBuffer_; }
    const PermRecord& perm() const { return permBuffer_; }

    // Writes the CALC values of every pools match of the date, then rebuilds the view.
    void calculatePredictions();
    // Repairs and stores the draw window (0 and 0 become 399 and 599, a high bound below the low
    // one becomes low + 1), then counts the predictions of every algorithm.
    void computePredictionStatistics();
    // Takes over the database's settings, numbers the coupon, refills the view, the column
    // figures and tallies, then computes the prediction statistics.
    void rebuildCouponView();

    // The entries of the current view order.
    const std::vector<CouponViewEntry>& view() const { return views_[viewOrder_ - 1]; }
    int columnCount(int column) const { return columnCount_[column]; } // "Curr"
    int columnDraws(int column) const { return columnDraws_[column]; } // "Draws"
    const PredictionStatistics& statistics(int algorithm) const { return statistics_[algorithm]; }
    // The pools points of a played fixture's result.
    std::int16_t poolsPointsOf(const FixtureRecord& fixture) const;

    // Points in tenths. A column counts its Best highest points, chosen by the remaining total
    // of each points value; the perm adds its best columns; the window and the coupon take the
    // 8 best played matches (the window only those predicted as draws).
    std::int32_t columnPoints(int column);
    std::int32_t permPoints();
    std::int32_t windowPoints() const;
    std::int32_t couponPoints() const;

    // Flips a column of the current perm for the entry at index of the current view order and
    // stores the fixture. The caller rebuilds the view.
    void toggleColumn(std::size_t index, int column);
    // Unmarks the current perm on every pools match of the date and rebuilds the view; whether
    // there was any.
    bool clearSelections();
    // Clears the selections, then gives each marked line of the perm to a random unmarked pools
    // match, preferably one predicted as a draw; rebuilds the view. For an algorithm with the
    // market kind on a coupon whose matches all have odds, the lines go to the matches with the
    // highest chance of a draw instead, the best to the first marked line.
    void autoFill();
    void autoFill(std::uint32_t seed);

private:
    int couponSize() const;
    int resultKindOf(const FixtureRecord& fixture) const;
    void numberCoupon();

    DataOps& db_;
    PoolsPoints poolsPoints_;
    PackedDate date_ = 0;
    int viewOrder_ = ByCoupon;
    int perm_ = 0;
    int algorithm_ = 0;
    PermRecord permBuffer_{};

    std::array<std::vector<CouponViewEntry>, 3> views_;
    std::array<int, 8> columnCount_{};
    std::array<int, 8> columnDraws_{};
    LongArray tallies_;
    std::array<StackId, 8> tally_{};
    std::array<PredictionStatistics, kPredictionAlgorithms> statistics_{};
};

} // namespace goalvane
