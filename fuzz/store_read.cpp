// Feeds arbitrary bytes to the data file reader. A failed read must leave the store as it was;
// a successful one must write a file that reads back to the same stacks.
#include "store/StackMaster32.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

using goalvane::StackId;
using goalvane::StackMaster32;

namespace {

std::vector<std::uint8_t> recordBytes(StackMaster32& store, StackId id) {
    std::vector<std::uint8_t> out, r(store.recordSize(id));
    for (std::uint32_t i = 0; store.get(id, i, r.data()); ++i) out.insert(out.end(), r.begin(), r.end());
    return out;
}

bool sameStacks(StackMaster32& a, StackMaster32& b) {
    if (a.stackIds().size() != b.stackIds().size()) return false;
    for (StackId id : a.stackIds())
        if (!b.hasStack(id) || a.recordSize(id) != b.recordSize(id) ||
            recordBytes(a, id) != recordBytes(b, id))
            return false;
    return true;
}

bool readBytes(StackMaster32& store, const void* data, std::size_t size) {
    std::FILE* f = fmemopen(const_cast<void*>(data), size, "rb");
    if (!f) return false;
    const bool ok = store.read(f);
    std::fclose(f);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0; // fmemopen wants a buffer
    StackMaster32 store, previous;
    for (StackMaster32* s : {&store, &previous}) {
        s->createStack(42, 3);
        const std::uint8_t record[3] = {1, 2, 3};
        s->insert(42, record);
    }

    if (!readBytes(store, data, size)) {
        if (!sameStacks(store, previous)) std::abort();
        return 0;
    }

    char* buffer = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&buffer, &length);
    if (!out) return 0;
    const bool written = store.write(out);
    std::fclose(out);
    StackMaster32 again;
    const bool reread = written && readBytes(again, buffer, length);
    std::free(buffer);
    if (!reread || !sameStacks(store, again)) std::abort();
    return 0;
}
