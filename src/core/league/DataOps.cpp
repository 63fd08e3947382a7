#include "league/DataOps.h"

#include "league/FixedText.h"
#include "league/Orderings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace goalvane {

namespace {

// The leading decimal number of text (blanks and a sign allowed before it), 0 if none; saturates.
long leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // Only one sign is taken: \"-5\" gives -5, while \"--5\" stops at the second sign and gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long>(value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
    return negative ? -value : value;
}

} // namespace

DataOps::DataOps(SettingsFile* settings) : settingsFile_(settings) {
    for (int k = 0; k < 5; ++k) settings_.table.resultIndicators[k][0] = kDefaultResultIndicators[k];
    settings_.teamReview = kDefaultTeamReview;
    refreshIndicators();
    std::memcpy(colours_.slots, kDefaultColours.data(), sizeof kDefaultColours);

    settings_.leaguesStack = store_.createStack(0, sizeof(LeagueRecord));
    store_.setOrder(settings_.leaguesStack, compareLeagues, 1);
    store_.createStack(FixedStack::Settings, sizeof(SettingsBlock));
    store_.insert(FixedStack::Settings, &settings_);
    store_.createStack(FixedStack::Colours, sizeof(ColourTable));
    store_.insert(FixedStack::Colours, &colours_);
}

// --- Record access ---------------------------------------------------------------------------
// Stacks loaded from a file may hold records of another size than the record kind (older files
// before conversion, damaged files): such records are cut or zero-extended on the way.

namespace {

// Reads a record that is `have` bytes in its stack into out, `size` bytes: the bytes both hold,
// the rest zero.
template <class Read>
bool readResized(std::uint32_t have, void* out, std::size_t size, const Read& read) {
    if (have == size) return read(out);
    // Records of no bytes leave nothing to convert; out stays as it was.
    if (have == 0) return false;
    std::vector<std::uint8_t> buffer(have);
    if (!read(buffer.data())) return false;
    // out is cleared only once the read has succeeded. With 10 bytes stored and a size of 16, 10
    // bytes are copied and the last 6 stay zero; with 20 stored, the last 4 are dropped.
    std::memset(out, 0, size);
    std::memcpy(out, buffer.data(), std::min<std::size_t>(have, size));
    return true;
}

// Writes record, `size` bytes, into a stack whose records are `have` bytes: cut or zero-extended.
template <class Write>
bool writeResized(std::uint32_t have, const void* record, std::size_t size, const Write& write) {
    if (have == size) return write(record);
    if (have == 0) return false;
    // The buffer has the stack's record size, because write takes a whole stored record. With have
    // at 20 and size at 16, the last 4 bytes go out as zeros.
    std::vector<std::uint8_t> buffer(have, 0);
    std::memcpy(buffer.data(), record, std::min<std::size_t>(have, size));
    return write(buffer.data());
}

} // namespace

bool DataOps::getRecord(StackId stack, std::uint32_t index, void* out, std::size_t size) {
    return readResized(store_.recordSize(stack), out, size, [&](void* to) { return store_.get(stack, index, to); });
}

bool DataOps::getRelativeRecord(StackId stack, std::int32_t offset, void* out, std::size_t size) {
    return readResized(store_.recordSize(stack), out, size,
                       [&](void* to) { return store_.getRelative(stack, to, offset); });
}

bool DataOps::insertRecord(StackId stack, const void* record, std::size_t size) {
    return writeResized(store_.recordSize(stack), record, size,
                        [&](const void* from) { return store_.insert(stack, from); });
}

bool DataOps::putRecord(StackId stack, std::uint32_t index, const void* record, std::size_t size,
                        bool inPlace) {
    return writeResized(store_.recordSize(stack), record, size,
                        [&](const void* from) { return store_.put(stack, index, from, inPlace); });
}

bool DataOps::setOrderIfSized(StackId stack, Comparator cmp, std::size_t size) {
    // A comparator reads whole records of its kind, so it goes only on stacks of that size.
    if (stack == 0 || store_.recordSize(stack) != size) return false;
    return store_.setOrder(stack, std::move(cmp), 1);
}

// --- Cursors ---------------------------------------------------------------------------------

void DataOps::pushCursors() {
    for (StackId id : {settings_.leaguesStack, settings_.divisionsStack, settings_.teamsStack,
                       settings_.matchDaysStack, settings_.fixturesStack})
        if (id != 0) store_.pushCursor(id); // 0 would mean every stack
}

// Undoes one pushCursors. The stack ids in settings_ must be the same at both calls, or a stack
// would be popped that was never pushed.
void DataOps::popCursors() {
    for (StackId id : {settings_.leaguesStack, settings_.divisionsStack, settings_.teamsStack,
                       settings_.matchDaysStack, settings_.fixturesStack})
        if (id != 0) store_.popCursor(id);
}

// --- Rounds and statuses ---------------------------------------------------------------------

std::string DataOps::roundStartText(int round) const {
    int hour = 0, minute = 0;
    if (round >= 0 && round < kRoundCount) {
        // The low byte is the hour and the high byte the minute: 19:45 is stored as 45 * 256 + 19
        // = 11539.
        hour = settings_.roundStart[round] & 0xFF;
        minute = settings_.roundStart[round] >> 8;
        // The stored bytes can be anything up to 255, so a part out of range shows as 0. That also
        // keeps the text at five characters, within the buffer.
        if (hour > 23) hour = 0;
        if (minute > 59) minute = 0;
    }
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

void DataOps::setRoundStart(int round, int hour, int minute) {
    if (round < 0 || round >= kRoundCount) return;
    // Only the part that is out of range becomes 0: 25:30 is stored as 00:30.
    if (hour < 0 || hour > 23) hour = 0;
    if (minute < 0 || minute > 59) minute = 0;
    settings_.roundStart[round] = static_cast<std::uint16_t>(minute << 8 | hour);
}

void DataOps::parseRoundStart(int round, std::string_view text) {
    // The hour ends at the first character that is no digit, so \"19:45\" gives 19 here and 45
    // after the colon. \"19\" alone means 19:00, and \":30\" means 00:30.
    const long hour = leadingNumber(text);
    const std::size_t colon = text.find(':');
    const long minute = colon == std::string_view::npos ? 0 : leadingNumber(text.substr(colon + 1));
    setRoundStart(round, static_cast<int>(hour), static_cast<int>(minute));
}

std::string_view DataOps::statusName(int status) const {
    if (status < 0 || status >= kStatusCount) return {};
    return textOf(settings_.table.statusNames[status]);
}

void DataOps::setCurrentRound(int round) {
    if (round < 0 || round >= kRoundCount) return;
    // The setting and its quick copy change together; a round out of range leaves both alone.
    settings_.currentRound = static_cast<std::uint16_t>(round);
    quickRound_ = round;
    markDirty();
}

// --- Settings selectors ----------------------------------------------------------------------

namespace {

// Offsets of the settings that the selectors name, or 0 for an unknown selector. The block is
// packed, so its fields are copied in and out rather than reached through pointers.
std::size_t setting16Offset(int selector) {
    // A selector added here must name a 16-bit field, because getSetting16 and setSetting16 copy
    // exactly two bytes. As 0 means unknown, the block's first field cannot be given a selector.
    switch (selector) {
    case SettingPredictionAlgorithm:
        return offsetof(SettingsBlock, predictionAlgorithm);
    case SettingCouponStatsFlags:
        return offsetof(SettingsBlock, couponStatsFlags);
    case SettingGraphCurves:
        return offsetof(SettingsBlock, graphCurves);
    case SettingTeamReview:
        return offsetof(SettingsBlock, teamReview);
    case SettingCurrentPerm:
        return offsetof(SettingsBlock, currentPerm);
    case SettingRecalcWeekday:
        return offsetof(SettingsBlock, recalcWeekday);
    case SettingPoolsMatchCount:
        return offsetof(SettingsBlock, table.couponSize);
    default:
        return 0;
    }
}

std::size_t setting32Offset(int selector) {
    // The fields named here must be four bytes wide, for the same reason.
    switch (selector) {
    case SettingDrawLower:
        return offsetof(SettingsBlock, drawLower);
    case SettingDrawUpper:
        return offsetof(SettingsBlock, drawUpper);
    case SettingGraphRange:
        return offsetof(SettingsBlock, graphRange);
    case SettingOptions:
        return offsetof(SettingsBlock, options);
    default:
        return 0;
    }
}

} // namespace

int DataOps::getSetting16(int selector) const {
    const std::size_t at = setting16Offset(selector);
    // Stays 0 for an unknown selector, which the caller cannot tell from a stored 0.
    std::int16_t value = 0;
    if (at != 0) std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&settings_) + at, sizeof value);
    return value;
}

// The pools match count and the options word have quick copies, kept in step here.
void DataOps::setSetting16(int selector, int value) {
    const std::size_t at = setting16Offset(selector);
    // Cut to 16 bits before the comparison, so 65541 counts as 5 and changes nothing where 5 is
    // already stored.
    const auto v = static_cast<std::int16_t>(value);
    if (at == 0) return;
    // The table configuration carries the pools match count too: its quick copy follows here
    // even when the configuration stored the value already.
    if (selector == SettingPoolsMatchCount) quickPoolsMatchCount_ = v;
    if (getSetting16(selector) == v) return;
    std::memcpy(reinterpret_cast<std::uint8_t*>(&settings_) + at, &v, sizeof v);
    // A change to one of the five listed settings counts as a moved selection, which saveModified
    // does not look at and saveAtEnd does. The others are changes of data.
    switch (selector) {
    case SettingPredictionAlgorithm:
    case SettingCurrentPerm:
    case SettingTeamReview:
    case SettingCouponStatsFlags:
    case SettingGraphCurves:
        markSelectionMoved();
        break;
    default:
        markDirty();
    }
}

std::int32_t DataOps::getSetting32(int selector) const {
    const std::size_t at = setting32Offset(selector);
    std::int32_t value = 0;
    if (at != 0) std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&settings_) + at, sizeof value);
    return value;
}

void DataOps::setSetting32(int selector, std::int32_t value) {
    const std::size_t at = setting32Offset(selector);
    if (at == 0) return;
    // Set ahead of the early return, so the quick copy is right even when the block already holds
    // the value.
    if (selector == SettingOptions) quickOptions_ = static_cast<std::uint32_t>(value);
    if (getSetting32(selector) == value) return;
    std::memcpy(reinterpret_cast<std::uint8_t*>(&settings_) + at, &value, sizeof value);
    markDirty();
}

std::uint32_t DataOps::getColour(int colourId) const {
    // Ids count from kFirstColourId, which is slot 0. An id outside the table reads as 0 and is
    // ignored by setColour.
    const int slot = colourId - kFirstColourId;
    return slot >= 0 && slot < kColourCount ? colours_.slots[slot] : 0;
}

void DataOps::setColour(int colourId, std::uint32_t colour) {
    const int slot = colourId - kFirstColourId;
    if (slot < 0 || slot >= kColourCount) return;
    colours_.slots[slot] = colour;
    markDirty();
}

void DataOps::getTableConfig(MainTableConfig& out) {
    std::memcpy(&out, &settings_.table, sizeof out);
    // Reading brings the quick indicators into step too, which is why this method is not const.
    refreshIndicators();
}

void DataOps::putTableConfig(const MainTableConfig& config) {
    MainTableConfig samePage = config;
    // With the page made equal, the comparison below sees only the other fields. Going from page 2
    // to page 3 and nothing else leaves dataChanged false and marks just the selection.
    samePage.currentPage = settings_.table.currentPage;
    const bool dataChanged = std::memcmp(&samePage, &settings_.table, sizeof samePage) != 0;
    const bool pageMoved = config.currentPage != settings_.table.currentPage;
    // Both comparisons must come before this copy, which overwrites the values they compare with.
    std::memcpy(&settings_.table, &config, sizeof config);
    refreshIndicators();
    if (dataChanged) markDirty();
    else if (pageMoved) markSelectionMoved();
}

bool DataOps::getPredictionFactor(int algorithm, int factor, PredictionFactor& out) const {
    // A bad index leaves out untouched, so callers must look at the result before using it.
    if (algorithm < 0 || algorithm >= kPredictionAlgorithms || factor < 0 || factor >= kPredictionFactors)
        return false;
    std::memcpy(&out, &settings_.factors[algorithm][factor], sizeof out);
    return true;
}

bool DataOps::putPredictionFactor(int algorithm, int factor, const PredictionFactor& in) {
    if (algorithm < 0 || algorithm >= kPredictionAlgorithms || factor < 0 || factor >= kPredictionFactors)
        return false;
    std::memcpy(&settings_.factors[algorithm][factor], &in, sizeof in);
    markDirty();
    return true;
}

int DataOps::matchDayColour(PackedDate date) {
    MatchDayRecord day;
    // 0 stands for a date with no match day.
    if (!getMatchDayByDate(date, day)) return 0;
    // The pools count picks the pair of colours and the unplayed count the one within it: 3 pools
    // matches with 1 match unplayed give ColourPoolsUnplayed.
    if (day.poolsCount > 0) return day.unplayedCount == 0 ? ColourPoolsPlayed : ColourPoolsUnplayed;
    return day.unplayedCount == 0 ? ColourNoPoolsPlayed : ColourNoPoolsUnplayed;
}

int DataOps::classifyPrediction(std::int32_t calc) const {
    // Both bounds belong to the middle result: with drawLower at -10 and drawUpper at 10, -10 and
    // 10 give 1, -11 gives 2 and 11 gives 0.
    if (calc < settings_.drawLower) return 2;
    if (calc > settings_.drawUpper) return 0;
    return 1;
}

void DataOps::refreshQuickCopies() {
    // The setters of these three values update their own copies; this takes all three afresh, as
    // is needed after a write to settings_ that goes round those setters.
    quickOptions_ = settings_.options;
    quickPoolsMatchCount_ = settings_.table.couponSize;
    quickRound_ = settings_.currentRound;
}

void DataOps::refreshIndicators() {
    // Copies the first element of each entry, the one the constructor fills, and has to run after
    // a change to resultIndicators for the quick copies to match.
    for (int k = 0; k < 5; ++k) quickIndicators_[k] = settings_.table.resultIndicators[k][0];
}

} // namespace goalvane
