#include "predict/PredictionState.h"

#include "league/DataOps.h"
#include "league/Statistics.h"
#include "predict/Backtest.h"
#include "predict/LeagueWalk.h"
#include "predict/PredictionCalculation.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <random>

namespace goalvane {

namespace {

constexpr int kColumns = 8;
constexpr int kWindowTries = 1000;               // random picks per line inside the draw window
constexpr std::uint32_t kFallbackBudget = 10000; // further picks for the whole fill

bool isPoolsMatch(const FixtureRecord& f) {
    return (f.flags & FixtureOnCoupon) != 0;
}

// A setting that selects one of count things; a damaged value selects the first.
int selector(int value, int count) {
    return value >= 0 && value < count ? value : 0;
}

} // namespace

PredictionState::PredictionState(DataOps& db, const PoolsPoints& poolsPoints)
    : db_(db), poolsPoints_(poolsPoints) {
    // Paired with the pop in the destructor, so the database's cursors stay saved for the whole
    // life of this object.
    db_.pushCursors();
    for (StackId& table : tally_) table = tallies_.createTable(1, false);
    loadSettings();
}

PredictionState::~PredictionState() {
    db_.popCursors();
}

void PredictionState::setViewOrder(int order) {
    if (order >= ByCoupon && order <= ByCalcFalling) viewOrder_ = order;
}

void PredictionState::nextViewOrder() {
    viewOrder_ = viewOrder_ % 3 + 1;
}

// The choice goes through the settings and is read back, so perm_ and permBuffer_ change together.
// Column counts and tallies still describe the previous perm until the view is rebuilt.
void PredictionState::setCurrentPerm(int perm) {
    if (perm < 0 || perm >= kPermCount) return;
    db_.setSetting16(SettingCurrentPerm, perm);
    loadSettings();
}

void PredictionState::setCurrentAlgorithm(int algorithm) {
    if (algorithm < 0 || algorithm >= kPredictionAlgorithms) return;
    db_.setSetting16(SettingPredictionAlgorithm, algorithm);
    loadSettings();
}

// Reads the perm over permBuffer_, so edits made through perm() must be written to the database
// before anything that ends up here, including each rebuild.
void PredictionState::loadSettings() {
    perm_ = selector(db_.getSetting16(SettingCurrentPerm), kPermCount);
    algorithm_ = selector(db_.getSetting16(SettingPredictionAlgorithm), kPredictionAlgorithms);
    db_.getPerm(perm_, permBuffer_);
}

// The clamp matters to autoFill, which uses the result both as the bound for reading the perm's
// rows and as the divisor of its random picks.
int PredictionState::couponSize() const {
    return std::clamp(db_.getSetting16(SettingPoolsMatchCount), 0, kCouponLines);
}

int PredictionState::resultKindOf(const FixtureRecord& f) const {
    return resultKind(f.homeGoals, f.awayGoals, f.flags, db_.options());
}

std::int16_t PredictionState::poolsPointsOf(const FixtureRecord& fixture) const {
    // The qualifier is needed because the member of the same name hides the free function.
    return goalvane::poolsPointsOf(resultKindOf(fixture), poolsPoints_);
}

void PredictionState::calculatePredictions() {
    // The ratings are walked over the whole statistics window, as the statistics are counted.
    std::optional<LeagueHistory> history;
    std::optional<LeagueWalk> walk;
    if (usesRatings(db_.settings().factors)) {
        history = readLeagueHistory(db_);
        walk.emplace(*history);
        walk->advanceTo(std::numeric_limits<PackedDate>::max());
    }
    const std::uint32_t count = db_.fixtureCount(date_);
    for (std::uint32_t i = 0; i < count; ++i) {
        FixtureRecord f;
        if (!db_.getFixture(date_, i, f) || !isPoolsMatch(f)) continue;
        // Without both teams there is nothing to compute from: the old values stay.
        TeamRecord home, away;
        if (!db_.findTeam(f.homeTeam, home) || !db_.findTeam(f.awayTeam, away)) continue;
        MatchInputs inputs;
        if (walk) inputs.ratingDifference = walk->ratings().difference(f.homeTeam, f.awayTeam);
        if (const MarketOdds* odds = findOdds(db_.odds(), db_.currentLeague(), date_, f.homeTeam, f.awayTeam))
            inputs.marketDifference = marketDifference(*odds);
        for (int a = 0; a < kPredictionAlgorithms; ++a)
            f.prediction[a] = predictionValue(db_.settings().factors[a], home, away, inputs);
        db_.putFixture(date_, i, f);
    }
    rebuildCouponView();
}

void PredictionState::computePredictionStatistics() {
    const auto [low, high] =
        repairedDrawWindow(db_.getSetting32(SettingDrawLower), db_.getSetting32(SettingDrawUpper));
    db_.setSetting32(SettingDrawLower, low);
    db_.setSetting32(SettingDrawUpper, high);

    statistics_ = {};
    const std::uint32_t count = db_.fixtureCount(date_);
    for (std::uint32_t i = 0; i < count; ++i) {
        FixtureRecord f;
        if (!db_.getFixture(date_, i, f) || !isPoolsMatch(f)) continue;
        // Worked out for unplayed matches too, but used below only once the status shows the match
        // was played.
        const int actual = outcomeOf(resultKindOf(f));
        for (int j = 0; j < kPredictionAlgorithms; ++j) {
            PredictionStatistics& s = statistics_[j];
            const int predicted = db_.classifyPrediction(f.prediction[j]);
            // The conditional yields the counter itself, so exactly one of the three goes up per
            // match and algorithm; whatever is neither home nor draw counts as away.
            ++(predicted == PredictHome ? s.home : predicted == PredictDraw ? s.draw : s.away);
            if (f.status != kStatusNotPlayed && predicted == actual) ++s.correct;
        }
    }
}

// Pools matches are numbered 1, 2, ... in list order; every other fixture loses its number.
void PredictionState::numberCoupon() {
    const std::uint32_t count = db_.fixtureCount(date_);
    std::uint16_t next = 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        FixtureRecord f;
        if (!db_.getFixture(date_, i, f)) continue;
        // The counter moves only for pools matches, so the sequence pools, other, pools gets 1, 0,
        // 2 without a gap.
        const std::uint16_t number = isPoolsMatch(f) ? next++ : 0;
        // Fixtures whose number is already right are not written, so repeating a rebuild on an
        // unchanged list stores nothing here.
        if (f.couponNumber == number) continue;
        f.couponNumber = number;
        db_.putFixture(date_, i, f);
    }
}

// The order of steps matters: the settings choose the perm and algorithm used below, and the
// numbering must be stored before the fixtures are copied, or the views would show old coupon
// numbers.
void PredictionState::rebuildCouponView() {
    loadSettings();
    numberCoupon();
    columnCount_ = {};
    columnDraws_ = {};
    for (StackId table : tally_) tallies_.clear(table);

    std::vector<CouponViewEntry> entries;
    const std::uint32_t count = db_.fixtureCount(date_);
    for (std::uint32_t i = 0; i < count; ++i) {
        CouponViewEntry e;
        e.position = static_cast<std::int32_t>(i);
        if (!db_.getFixture(date_, i, e.fixture) || !isPoolsMatch(e.fixture)) continue;
        entries.push_back(e);
        const FixtureRecord& f = e.fixture;
        for (int n = 0; n < kColumns; ++n) {
            if (!(f.couponColumns[perm_] >> n & 1)) continue;
            // Counts every marked match, whereas the tally and the draw count below take played
            // ones only.
            ++columnCount_[n];
            if (f.status == kStatusNotPlayed) continue;
            const int kind = resultKindOf(f);
            const std::int32_t p = goalvane::poolsPointsOf(kind, poolsPoints_);
            // The points value is both the key and the amount added, so two matches worth 30 leave
            // a total of 60 under key 30.
            tallies_.accumulate(tally_[n], p, p, 0, 0);
            if (isDraw(kind)) ++columnDraws_[n];
        }
    }

    // Equal keys put the fixture that comes later in the list first.
    const int a = algorithm_;
    // Testing before in both directions detects equal keys, and the distinct positions then settle
    // the order, so the unstable std::sort still gives a repeatable result. With equal CALC
    // values, position 7 precedes position 3 in the rising and the falling view alike, so one is
    // not simply the other reversed.
    auto order = [&](std::vector<CouponViewEntry>& view, auto before) {
        view = entries;
        std::sort(view.begin(), view.end(), [&](const CouponViewEntry& x, const CouponViewEntry& y) {
            if (before(x.fixture, y.fixture)) return true;
            if (before(y.fixture, x.fixture)) return false;
            return x.position > y.position;
        });
    };
    order(views_[0], [](const FixtureRecord& x, const FixtureRecord& y) { return x.sequence < y.sequence; });
    order(views_[1],
          [a](const FixtureRecord& x, const FixtureRecord& y) { return x.prediction[a] < y.prediction[a]; });
    order(views_[2],
          [a](const FixtureRecord& x, const FixtureRecord& y) { return x.prediction[a] > y.prediction[a]; });

    computePredictionStatistics();
}

// Takes points greedily by remaining total, not by the highest single value. With one match worth
// 30 and four worth 20, the totals are 30 and 80; a best of 2 takes 20 twice, leaving 40 under
// that key, and returns 40.
std::int32_t PredictionState::columnPoints(int column) {
    if (column < 0 || column >= kColumns) return 0;
    const StackId table = tally_[column];
    const int best = permBuffer_.best[column];
    if (best == 0 || tallies_.count(table) == 0) return 0;
    tallies_.snapshot(table, true);
    std::int32_t points = 0;
    for (int i = 0; i < best; ++i) {
        // The entry with the largest remaining total gives its points value once more.
        const std::int32_t key = tallies_.keyAt(table, 0);
        const std::int32_t total = tallies_.valueAt(table, 0, 1);
        if (total == 0) break; // nothing is left to take, now or in any later repetition
        points += key;
        tallies_.setValues(table, 0, total - key, tallies_.valueAt(table, 0, 2),
                           tallies_.valueAt(table, 0, 3));
    }
    // The loop uses up the totals, so they are put back for the next call.
    tallies_.restore(table);
    return points;
}

std::int32_t PredictionState::permPoints() {
    std::vector<std::int32_t> columns;
    for (int n = 0; n < kColumns; ++n) columns.push_back(columnPoints(n));
    // bestColumns is stored one lower than the number it means: 0 counts one column and 7 counts
    // all eight.
    return sumOfBest(std::move(columns), std::size_t{permBuffer_.bestColumns} + 1);
}

std::int32_t PredictionState::windowPoints() const {
    std::vector<std::int32_t> points;
    for (const CouponViewEntry& e : view())
        if (e.fixture.status != kStatusNotPlayed &&
            db_.classifyPrediction(e.fixture.prediction[algorithm_]) == PredictDraw)
            points.push_back(poolsPointsOf(e.fixture));
    return sumOfBest(std::move(points), kCountedMatches);
}

std::int32_t PredictionState::couponPoints() const {
    std::vector<std::int32_t> points;
    for (const CouponViewEntry& e : view())
        if (e.fixture.status != kStatusNotPlayed) points.push_back(poolsPointsOf(e.fixture));
    return sumOfBest(std::move(points), kCountedMatches);
}

// Index refers to the current view order, position to the date's fixture list. Only the stored
// fixture changes; the cached copy and column counts keep the old mark until the caller rebuilds.
void PredictionState::toggleColumn(std::size_t index, int column) {
    if (index >= view().size() || column < 0 || column >= kColumns) return;
    const std::int32_t position = view()[index].position;
    FixtureRecord f;
    if (!db_.getFixture(date_, static_cast<std::uint32_t>(position), f)) return;
    f.couponColumns[perm_] ^= static_cast<std::uint16_t>(1u << column);
    db_.putFixture(date_, static_cast<std::uint32_t>(position), f);
}

bool PredictionState::clearSelections() {
    // True when the view held any match at all, whether or not one was marked.
    const bool any = !view().empty();
    for (const CouponViewEntry& e : view()) {
        FixtureRecord f;
        const auto position = static_cast<std::uint32_t>(e.position);
        if (!db_.getFixture(date_, position, f)) continue;
        f.couponColumns[perm_] = 0;
        db_.putFixture(date_, position, f);
    }
    rebuildCouponView();
    return any;
}

void PredictionState::autoFill() {
    // The clock's tick count is cut to 32 bits, which is enough to vary the seed between calls.
    autoFill(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void PredictionState::autoFill(std::uint32_t seed) {
    std::mt19937 random(seed);
    clearSelections();
    const int size = couponSize();
    std::vector<CouponViewEntry>& view = views_[viewOrder_ - 1];
    // The view entry at a random coupon line that is still free, or nullptr.
    auto pickFree = [&]() -> CouponViewEntry* {
        const std::size_t i = size ? random() % static_cast<std::uint32_t>(size) : 0;
        if (i >= view.size() || view[i].fixture.couponColumns[perm_] != 0) return nullptr;
        return &view[i];
    };
    auto give = [&](CouponViewEntry& e, std::uint16_t row) {
        e.fixture.couponColumns[perm_] = row;
        db_.putFixture(date_, static_cast<std::uint32_t>(e.position), e.fixture);
    };

    // An algorithm with the market kind gives the marked lines, in order, to the matches the
    // market sees likeliest to be drawn, when every match of the coupon has odds.
    if (usesMarket(db_.settings().factors[algorithm_])) {
        std::vector<std::pair<double, CouponViewEntry*>> byDraw;
        for (int i = 0; i < size && i < static_cast<int>(view.size()); ++i)
            if (const MarketOdds* odds = findOdds(db_.odds(), db_.currentLeague(), date_, view[i].fixture.homeTeam,
                                                  view[i].fixture.awayTeam))
                byDraw.emplace_back(odds->draw, &view[i]);
        if (!byDraw.empty() && byDraw.size() == std::min(view.size(), static_cast<std::size_t>(size))) {
            std::stable_sort(byDraw.begin(), byDraw.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            std::size_t next = 0;
            for (int r = 0; r < size && next < byDraw.size(); ++r)
                if (permBuffer_.rows[r] != 0) give(*byDraw[next++].second, permBuffer_.rows[r]);
            rebuildCouponView();
            return;
        }
    }

    std::uint32_t spent = 0;
    for (int r = 0; r < size; ++r) {
        const std::uint16_t row = permBuffer_.rows[r];
        if (row == 0) continue;
        bool placed = false;
        for (int t = 0; t < kWindowTries && !placed; ++t) {
            CouponViewEntry* e = pickFree();
            if (e && db_.classifyPrediction(e->fixture.prediction[algorithm_]) == PredictDraw) {
                give(*e, row);
                placed = true;
            }
        }
        while (!placed && ++spent <= kFallbackBudget) {
            if (CouponViewEntry* e = pickFree()) {
                give(*e, row);
                placed = true;
            }
        }
    }
    rebuildCouponView();
}

} // namespace goalvane
