// A long fixed run of mixed store operations, checked step by step against a plain model of the
// stack list (move-to-front on every lookup, the smallest free id tried 1, 2, 3, ...), and, as a
// whole, against the results and the file bytes that this run has always produced.

#include "store/StackMaster32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace goalvane {
namespace {

// The stack list as the store keeps it, front first.
class ListModel {
public:
    // Front first and compared whole with the store's own list after each step, so the order
    // counts as much as the members.
    std::vector<StackId> ids;

    bool has(StackId id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    // The rotation moves the found id to the front and shifts the ids before it back by one: {7,
    // 3, 40} becomes {40, 7, 3} after a lookup of 40. A missing id changes nothing.
    void lookup(StackId id) {
        const auto it = std::find(ids.begin(), ids.end(), id);
        if (it != ids.end()) std::rotate(ids.begin(), it, it + 1);
    }
    // Negative and large explicit ids do not disturb the search: {-5, 1, 2, 40} gives 3, and an
    // empty list gives 1. The search leaves the order alone.
    StackId smallestFree() const {
        StackId id = 1;
        while (has(id)) ++id;
        return id;
    }
    void addFront(StackId id) { ids.insert(ids.begin(), id); }
    // The id must be present, since erasing at end() is undefined; the delete step checks this
    // first.
    void erase(StackId id) { ids.erase(std::find(ids.begin(), ids.end(), id)); }
};

// FNV-1a over everything the run observes.
class Trace {
public:
    void add(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001B3ull;
    }
    // Bools, counts and ids are all widened to eight bytes, so a result adds the same number of
    // bytes whatever its type.
    void add(std::int64_t v) { add(&v, sizeof v); }
    std::uint64_t hash() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Records that differ only after the first byte compare as equal. The difference stays within -255
// to 255, so it cannot overflow.
int byFirstByte(const std::uint8_t* a, const std::uint8_t* b) {
    return int(a[0]) - int(b[0]);
}

// The stream owns a growing buffer, and data and size are dependable only once it is flushed or
// closed. Hence the order: close, copy, then free the buffer, which is left to the caller.
std::vector<std::uint8_t> writtenWithTick(StackMaster32& store, std::uint16_t tick) {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&data, &size);
    EXPECT_TRUE(store.write(f, tick));
    std::fclose(f);
    std::vector<std::uint8_t> bytes(data, data + size);
    std::free(data);
    return bytes;
}

struct Outcome {
    std::uint64_t trace;
    std::uint64_t fileHash;
    std::size_t fileSize;
};

// Returns void because the ASSERT macros leave by a plain return. The outcome is filled in at the
// very end, so after a failed step it keeps the caller's values.
void replay(StackMaster32& store, ListModel& model, int steps, Outcome& outcome) {
    // The standard fixes this generator's sequence for a given seed, and the raw values are
    // reduced with % because library distributions may differ. One draw more or less shifts all
    // that follow and changes the expected hashes.
    std::mt19937 random(19);
    Trace trace;
    // Explicit ids as the database and the long arrays use them, and some the store hands out.
    const StackId explicitIds[] = {-16, -15, -13, -10, 3, 7, 40, 0x10000000, 0x10000005};
    // Six in ten picks are ids in the list, two in ten lie from -5 to 54, and two in ten are
    // explicit ones. With an empty list the first share falls through to the second. Each pick
    // takes exactly two draws.
    const auto pickId = [&]() -> StackId {
        const std::uint32_t r = random() % 10;
        if (r < 6 && !model.ids.empty()) return model.ids[random() % model.ids.size()];
        if (r < 8) return static_cast<StackId>(random() % 60) - 5; // often missing, sometimes 0
        return explicitIds[random() % std::size(explicitIds)];
    };
    std::uint8_t record[8] = {}, out[8] = {};

    for (int step = 0; step < steps; ++step) {
        const std::uint32_t op = random() % 16;
        const StackId id = pickId();
        // Filled even for operations that ignore it, so each step takes eleven draws before the
        // switch: one for the operation, two for the id, eight here.
        for (auto& b : record) b = static_cast<std::uint8_t>(random());
        switch (op) {
        case 0:
        case 1: { // create with an id handed out
            const StackId expected = model.smallestFree();
            const StackId got = store.createStack(0, 8);
            ASSERT_EQ(got, expected) << "step " << step;
            model.addFront(got);
            trace.add(got);
            break;
        }
        case 2: { // create with an explicit id
            const StackId given = explicitIds[random() % std::size(explicitIds)];
            const bool taken = model.has(given);
            // The attempt counts as a lookup even when it fails: with {7, 3, 40}, creating 3
            // returns 0 and leaves {3, 7, 40}.
            model.lookup(given);
            const StackId got = store.createStack(given, 8);
            ASSERT_EQ(got, taken ? 0 : given) << "step " << step;
            if (!taken) model.addFront(given);
            trace.add(got);
            break;
        }
        case 3:
        case 4: { // delete
            const bool present = model.has(id);
            // The result is checked against the model directly and does not enter the trace.
            // Deleting keeps the order of the remaining ids.
            ASSERT_EQ(store.deleteStack(id), present) << "step " << step;
            if (present) model.erase(id);
            break;
        }
        case 5:
            model.lookup(id);
            trace.add(store.hasStack(id));
            break;
        case 6:
            model.lookup(id);
            trace.add(store.recordCount(id));
            break;
        case 7:
            model.lookup(id);
            trace.add(store.insert(id, record));
            break;
        case 8:
            model.lookup(id);
            trace.add(store.remove(id, random() % 4));
            break;
        case 9: { // get, then walk on from the cursor
            model.lookup(id);
            trace.add(store.get(id, random() % 4, out));
            trace.add(out, sizeof out);
            for (int k = 0; k < 3; ++k) {
                model.lookup(id);
                trace.add(store.getRelative(id, out, 1));
                trace.add(out, sizeof out);
            }
            break;
        }
        case 10:
            model.lookup(id);
            trace.add(store.put(id, random() % 4, record, random() % 2 == 0));
            break;
        case 11:
            model.lookup(id);
            trace.add(store.find(id, record));
            // Hashed after the call, so anything find writes into the record becomes part of the
            // trace.
            trace.add(record, sizeof record);
            break;
        case 12:
            model.lookup(id);
            trace.add(store.setOrder(id, byFirstByte, 1 + int(random() % 2)));
            break;
        case 13: { // copy to an allocated, an existing or a missing destination
            const StackId dest = random() % 3 == 0 ? 0 : pickId();
            const bool sourceThere = model.has(id);
            model.lookup(id);
            StackId expected = 0;
            // The source is looked up before the destination. From {7, 3, 40}, copying 40 to 3
            // gives {3, 40, 7}, and copying 40 to 0 allocates 1 and gives {1, 40, 7, 3}. Without a
            // source the result is 0 and the destination is not looked up.
            if (sourceThere) {
                if (dest != 0 && model.has(dest)) {
                    model.lookup(dest);
                    expected = dest;
                } else {
                    expected = dest != 0 ? dest : model.smallestFree();
                    model.addFront(expected);
                }
            }
            const StackId got = store.copyStack(id, dest, byFirstByte, 1);
            ASSERT_EQ(got, expected) << "step " << step;
            trace.add(got);
            break;
        }
        case 14:
            // Id 0 names no stack here, so the model does no lookup and the order must stay put.
            if (random() % 2 == 0) {
                trace.add(store.pushCursor(0));
            } else {
                model.lookup(id);
                trace.add(store.pushCursor(id));
            }
            break;
        case 15:
            if (random() % 2 == 0) {
                trace.add(store.popCursor(0));
            } else {
                model.lookup(id);
                trace.add(store.popCursor(id));
            }
            break;
        }
        // Comparing here stops the run at the first step that goes astray, where a wrong final
        // hash could not tell which one it was.
        ASSERT_EQ(store.stackIds(), model.ids) << "step " << step;
    }
    const std::vector<std::uint8_t> bytes = writtenWithTick(store, 0x4D2);
    Trace file;
    file.add(bytes.data(), bytes.size());
    outcome = {trace.hash(), file.hash(), bytes.size()};
}

TEST(StoreReplay, ListOrderIdsResultsAndFileBytesStayAsTheyWere) {
    StackMaster32 store;
    ListModel model;
    Outcome outcome{};
    // A failed ASSERT inside replay returns from replay alone; this wrapper ends the test too,
    // before an unfilled outcome is compared.
    ASSERT_NO_FATAL_FAILURE(replay(store, model, 20000, outcome));
    // Writing reorders the list at random, the same way for the same tick.
    EXPECT_EQ(store.stackIds().size(), model.ids.size());
    EXPECT_EQ(outcome.trace, 6450067338708495931u);
    EXPECT_EQ(outcome.fileHash, 5303785412861320074u);
    EXPECT_EQ(outcome.fileSize, 34012u);
}

} // namespace
} // namespace goalvane
