#pragma once

// StackMaster32: the record store, owner of every stack of records of one data file, and its
// loading and saving.

#include "store/FreeIds.h"
#include "store/StackIndex.h"
#include "store/StackSlave32.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace goalvane {

// The record store: numbered stacks of fixed-size records, saved to and loaded from one data file.
// Results: true/false, an index or -1, an id or 0; nothing throws.
class StackMaster32 {
public:
    // Record sizes above this are refused, so that whatever the store writes it can read back.
    static constexpr std::uint32_t kMaxRecordSize = 1u << 20;

    // id 0 = the smallest free positive id. Returns the id, or 0 when the id is taken or the size
    // is 0 or above kMaxRecordSize.
    StackId createStack(StackId id, std::uint32_t recordSize);
    bool deleteStack(StackId id);
    bool hasStack(StackId id);
    std::uint32_t recordCount(StackId id); // 0 if missing
    std::uint32_t recordSize(StackId id);  // 0 if missing
    bool insert(StackId id, const void* record);
    bool remove(StackId id, std::uint32_t index);
    bool get(StackId id, std::uint32_t index, void* out);
    bool getFirst(StackId id, void* out);
    bool getLast(StackId id, void* out);
    bool getRelative(StackId id, void* out, std::int32_t offset);
    bool put(StackId id, std::uint32_t index, const void* record, bool inPlace);
    // Index or -1; copies the found record over key.
    std::int32_t find(StackId id, void* key);
    // Sort mode 0 unsorted, 1 ascending, other descending; existing records are not re-sorted.
    bool setOrder(StackId id, Comparator cmp, int sortMode);
    bool resizeRecords(StackId id, std::uint32_t newSize);
    // dest 0 = allocate; cmp may be empty. 0 when the source is missing or an existing dest has
    // another record size.
    StackId copyStack(StackId source, StackId dest, Comparator cmp, int sortMode);
    // id 0 = every stack; popping every stack fails if any of them had nothing pushed.
    bool pushCursor(StackId id);
    bool popCursor(StackId id);

    // Data file. Writing first reorders the stack list at random. save writes a temporary file
    // beside the target and renames it over the target; load and read change nothing unless the
    // whole file was read and found sound.
    bool save(const std::string& path);
    bool load(const std::string& path);
    bool write(std::FILE* f);
    // The same with the tick count's low 16 bits given: they seed the reordering and the filler,
    // so a given tick always writes the same bytes.
    bool write(std::FILE* f, std::uint16_t tick);
    bool read(std::FILE* f);

    std::vector<StackId> stackIds() const; // in list order

private:
    // The stacks form a list, front first, in which every lookup moves its stack to the front.
    // The list is kept as a stamp per stack, the last time it was looked up, created or placed
    // by a write: the list is the stacks by stamp, latest first. So a lookup by id is an index
    // lookup and the move to the front one store.
    struct Slot {
        std::uint64_t stamp; // first, so that it shares a cache line with the stack's size and count
        StackSlave32 stack;
    };

    Slot* find(StackId id);
    // Finds a stack and moves it to the front of the list; nullptr if missing.
    StackSlave32* lookup(StackId id);
    void add(StackSlave32&& stack, std::uint64_t stamp);
    // Reads a whole store into this empty one; false on any damage.
    bool readFrom(std::FILE* f);
    // The slots (const or not) in list order.
    template <class Slots> static auto listOrder(Slots& slots);

    std::vector<Slot> slots_; // in no particular order
    StackIndex index_;        // the slot of every stack id
    std::uint64_t clock_ = 0; // the latest stamp
    FreeIds freeIds_;
};

} // namespace goalvane
