#include "store/StackMaster32.h"

#include "base/AtomicFile.h"
#include "store/FrontMoves.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace goalvane {

namespace {

constexpr std::uint32_t kFileMagic = 0x00010002;
constexpr std::size_t kFileHeaderSize = 28;
constexpr std::size_t kStackHeaderSize = 16;
constexpr StackId kDirectoryId = -1;
constexpr std::uint32_t kDirectoryEntrySize = 24;
// A data file is mostly small stacks: a big stream buffer reads and writes them in big steps.
constexpr std::size_t kIoBuffer = 64u << 10;

void put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint32_t tickCount() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The filler words of the file carry no meaning; any generator will do.
class Filler {
public:
    explicit Filler(std::uint16_t tick) : tick_(tick), state_(tick) {}
    std::uint32_t random() {
        state_ = state_ * 214013u + 2531011u;
        return ((state_ >> 16) & 0x7FFF) % 0x7FFF;
    }
    std::uint32_t tickWord() { return random() << 16 | tick_; }
    std::uint32_t randomWord() { return random() << 16 | random(); }

private:
    std::uint32_t tick_;
    std::uint32_t state_;
};

bool writeBytes(std::FILE* f, const std::uint8_t* data, std::size_t n) {
    return n == 0 || std::fwrite(data, 1, n, f) == n; // an empty stack may have no buffer at all
}

bool writeStackHeader(std::FILE* f, Filler& filler, StackId id, std::uint32_t size, std::uint32_t count) {
    std::array<std::uint8_t, kStackHeaderSize> h{};
    put32(&h[0], static_cast<std::uint32_t>(id));
    put32(&h[4], size);
    put32(&h[8], count);
    put32(&h[12], filler.tickWord());
    return writeBytes(f, h.data(), h.size());
}

// Reads n bytes, growing the buffer only as the bytes arrive, so that a count claimed by a damaged
// file never turns into a giant allocation. The bytes pass through a chunk kept by the caller, so
// the buffer is written once and never zero-filled first.
bool readBytes(std::FILE* f, std::uint64_t n, std::vector<std::uint8_t>& out, std::vector<std::uint8_t>& chunk) {
    constexpr std::uint64_t kChunk = 64u << 10;
    out.clear();
    try {
        chunk.resize(kChunk);
        while (out.size() < n) {
            const auto step = static_cast<std::size_t>(std::min(kChunk, n - out.size()));
            if (std::fread(chunk.data(), 1, step, f) != step) return false;
            out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(step));
        }
    } catch (const std::exception&) { // out of memory
        return false;
    }
    return true;
}

struct StackHeader {
    StackId id;
    std::uint32_t size;
    std::uint32_t count;
};

bool readStackHeader(std::FILE* f, StackHeader& h) {
    std::array<std::uint8_t, kStackHeaderSize> b;
    if (std::fread(b.data(), b.size(), 1, f) != 1) return false;
    h = {static_cast<StackId>(get32(&b[0])), get32(&b[4]), get32(&b[8])};
    return true;
}

} // namespace

StackMaster32::Slot* StackMaster32::find(StackId id) {
    const std::uint32_t slot = index_.find(id);
    return slot == StackIndex::kNone ? nullptr : &slots_[slot];
}

StackSlave32* StackMaster32::lookup(StackId id) {
    Slot* slot = find(id);
    if (!slot) return nullptr;
    slot->stamp = ++clock_;
    return &slot->stack;
}

void StackMaster32::add(StackSlave32&& stack, std::uint64_t stamp) {
    index_.set(stack.id(), static_cast<std::uint32_t>(slots_.size()));
    slots_.push_back(Slot{stamp, std::move(stack)});
}

// Each stack read is added at the front of the list, so the last one read is the front: the
// first gets the stamp 1, the last the number of stacks.
bool StackMaster32::readFrom(std::FILE* f) {
    std::array<std::uint8_t, kFileHeaderSize> header;
    if (std::fread(header.data(), header.size(), 1, f) != 1) return false;
    const std::uint32_t stackCount = get32(&header[4]);

    StackHeader dir;
    if (!readStackHeader(f, dir)) return false;
    if (dir.id != kDirectoryId || dir.size != kDirectoryEntrySize || dir.count != stackCount) return false;
    std::vector<std::uint8_t> entries;
    std::vector<std::uint8_t> chunk;
    if (!readBytes(f, std::uint64_t(dir.count) * dir.size, entries, chunk)) return false;

    slots_.reserve(dir.count); // the entries are read, so the count is backed by the file
    std::vector<StackId> ids;
    ids.reserve(dir.count);
    for (std::uint32_t i = 0; i < dir.count; ++i) {
        const auto id = static_cast<StackId>(get32(&entries[std::size_t(i) * kDirectoryEntrySize]));
        StackHeader h;
        if (id == 0 || find(id)) return false;
        if (!readStackHeader(f, h) || h.id != id) return false;
        if (h.size == 0 || h.size > kMaxRecordSize) return false;
        std::vector<std::uint8_t> records;
        if (!readBytes(f, std::uint64_t(h.count) * h.size, records, chunk)) return false;
        add(StackSlave32(id, h.size), i + 1u);
        slots_.back().stack.adopt(std::move(records));
        ids.push_back(id);
    }
    clock_ = dir.count;
    freeIds_.assign(std::move(ids));
    return true;
}

template <class Slots> auto StackMaster32::listOrder(Slots& slots) {
    using SlotPointer = decltype(&*slots.begin());
    std::vector<std::pair<std::uint64_t, SlotPointer>> stamped; // sorted without visiting the slots
    stamped.reserve(slots.size());
    for (auto& slot : slots) stamped.emplace_back(slot.stamp, &slot);
    std::sort(stamped.begin(), stamped.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<SlotPointer> order;
    order.reserve(stamped.size());
    for (const auto& [stamp, slot] : stamped) order.push_back(slot);
    return order;
}

StackId StackMaster32::createStack(StackId id, std::uint32_t recordSize) {
    if (recordSize == 0 || recordSize > kMaxRecordSize) return 0;
    if (id == 0)
        id = freeIds_.smallest();
    else if (lookup(id))
        return 0; // two stacks of one id would make an unreadable file
    if (id == 0) return 0; // every positive id in use
    add(StackSlave32(id, recordSize), ++clock_);
    freeIds_.take(id);
    return id;
}

bool StackMaster32::deleteStack(StackId id) {
    const std::uint32_t slot = index_.find(id);
    if (slot == StackIndex::kNone) return false;
    index_.erase(id);
    if (slot + 1 != slots_.size()) { // the last slot fills the gap
        slots_[slot] = std::move(slots_.back());
        index_.set(slots_[slot].stack.id(), slot);
    }
    slots_.pop_back();
    freeIds_.release(id);
    return true;
}

bool StackMaster32::hasStack(StackId id) {
    return lookup(id) != nullptr;
}

std::uint32_t StackMaster32::recordCount(StackId id) {
    const StackSlave32* s = lookup(id);
    return s ? s->count() : 0;
}

std::uint32_t StackMaster32::recordSize(StackId id) {
    const StackSlave32* s = lookup(id);
    return s ? s->recordSize() : 0;
}

bool StackMaster32::insert(StackId id, const void* record) {
    StackSlave32* s = lookup(id);
    return s && s->insert(record);
}

bool StackMaster32::remove(StackId id, std::uint32_t index) {
    StackSlave32* s = lookup(id);
    return s && s->remove(index);
}

bool StackMaster32::get(StackId id, std::uint32_t index, void* out) {
    StackSlave32* s = lookup(id);
    return s && s->get(index, out);
}

bool StackMaster32::getFirst(StackId id, void* out) {
    return get(id, 0, out);
}

bool StackMaster32::getLast(StackId id, void* out) {
    StackSlave32* s = lookup(id);
    return s && s->count() > 0 && s->get(s->count() - 1, out);
}

bool StackMaster32::getRelative(StackId id, void* out, std::int32_t offset) {
    StackSlave32* s = lookup(id);
    return s && s->getRelative(out, offset);
}

bool StackMaster32::put(StackId id, std::uint32_t index, const void* record, bool inPlace) {
    StackSlave32* s = lookup(id);
    return s && s->put(index, record, inPlace);
}

std::int32_t StackMaster32::find(StackId id, void* key) {
    StackSlave32* s = lookup(id);
    return s ? s->find(key) : -1;
}

bool StackMaster32::setOrder(StackId id, Comparator cmp, int sortMode) {
    StackSlave32* s = lookup(id);
    if (!s) return false;
    s->setOrder(std::move(cmp), sortMode);
    return true;
}

bool StackMaster32::resizeRecords(StackId id, std::uint32_t newSize) {
    if (newSize == 0 || newSize > kMaxRecordSize) return false;
    StackSlave32* s = lookup(id);
    return s && s->resizeRecords(newSize);
}

StackId StackMaster32::copyStack(StackId source, StackId dest, Comparator cmp, int sortMode) {
    const StackSlave32* src = lookup(source);
    if (!src) return 0;
    const std::uint32_t size = src->recordSize();
    const std::uint32_t n = src->count();
    // A copy of the records, so that copying a stack onto itself re-sorts it; src is not used
    // again, since creating a stack may move every slot.
    const std::vector<std::uint8_t> records(src->records(), src->records() + std::size_t(n) * size);

    StackSlave32* dst = dest != 0 ? lookup(dest) : nullptr;
    if (dst) {
        if (dst->recordSize() != size) return 0; // records of another size would be over-read
        dst->clear();
        if (cmp) dst->setOrder(std::move(cmp), sortMode);
    } else {
        dest = createStack(dest, size);
        if (dest == 0) return 0;
        dst = &find(dest)->stack;
        dst->setOrder(std::move(cmp), sortMode);
    }
    for (std::uint32_t i = 0; i < n; ++i)
        if (!dst->insert(records.data() + std::size_t(i) * size)) return 0;
    return dest;
}

bool StackMaster32::pushCursor(StackId id) {
    if (id == 0) {
        for (Slot& slot : slots_) slot.stack.pushCursor();
        return true;
    }
    StackSlave32* s = lookup(id);
    if (!s) return false;
    s->pushCursor();
    return true;
}

bool StackMaster32::popCursor(StackId id) {
    if (id == 0) {
        bool all = true;
        for (Slot& slot : slots_) all = slot.stack.popCursor() && all;
        return all;
    }
    StackSlave32* s = lookup(id);
    return s && s->popCursor();
}

std::vector<StackId> StackMaster32::stackIds() const {
    std::vector<StackId> ids;
    for (const Slot* slot : listOrder(slots_)) ids.push_back(slot->stack.id());
    return ids;
}

bool StackMaster32::write(std::FILE* f) {
    return write(f, static_cast<std::uint16_t>(tickCount()));
}

bool StackMaster32::write(std::FILE* f, std::uint16_t tick) {
    Filler filler(tick);
    const auto n = static_cast<std::uint32_t>(slots_.size());
    // The stack order in a file means nothing: 3n times, bring the stack r = random mod n places
    // from the front to the front; the list keeps the order that gives.
    const std::vector<Slot*> before = listOrder(slots_);
    std::vector<Slot*> order;
    order.reserve(n);
    if (n > 0) {
        FrontMoves moves(n);
        for (std::uint32_t step = 0; step < 3 * n; ++step) moves.moveToFront(filler.random() % n);
        for (const std::size_t item : moves.order()) order.push_back(before[item]);
    }
    for (std::uint32_t i = 0; i < n; ++i) order[i]->stamp = clock_ + n - i;
    clock_ += n;

    std::array<std::uint8_t, kFileHeaderSize> header{};
    put32(&header[0], kFileMagic);
    put32(&header[4], n);
    put32(&header[8], filler.tickWord());
    for (std::size_t at = 12; at < kFileHeaderSize; at += 4) put32(&header[at], filler.randomWord());
    bool ok = writeBytes(f, header.data(), header.size());

    std::vector<std::uint8_t> entries(std::size_t(n) * kDirectoryEntrySize, 0);
    std::size_t at = 0;
    for (const Slot* slot : order) {
        put32(&entries[at], static_cast<std::uint32_t>(slot->stack.id()));
        at += kDirectoryEntrySize;
    }
    ok = ok && writeStackHeader(f, filler, kDirectoryId, kDirectoryEntrySize, n);
    ok = ok && writeBytes(f, entries.data(), entries.size());

    for (const Slot* slot : order) {
        const StackSlave32& s = slot->stack;
        const std::size_t bytes = std::size_t(s.count()) * s.recordSize();
        ok = ok && writeStackHeader(f, filler, s.id(), s.recordSize(), s.count());
        ok = ok && writeBytes(f, s.records(), bytes);
    }
    return ok;
}

bool StackMaster32::read(std::FILE* f) {
    StackMaster32 fresh;
    if (!fresh.readFrom(f)) return false;
    *this = std::move(fresh);
    return true;
}

bool StackMaster32::load(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::setvbuf(f, nullptr, _IOFBF, kIoBuffer);
    const bool ok = read(f);
    std::fclose(f);
    return ok;
}

// The old file stays whole unless the new one was written completely.
bool StackMaster32::save(const std::string& path) {
    AtomicFile file;
    if (!file.open(path)) return false;
    std::setvbuf(file.stream(), nullptr, _IOFBF, kIoBuffer);
    return write(file.stream()) && file.commit();
}

} // namespace goalvane
