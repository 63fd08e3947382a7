#pragma once

// Data files built and taken apart byte by byte in the tests: the container is a 28-byte header,
// a directory block (stack id -1, 24-byte entries) and one block per stack (16-byte header,
// then the records).

#include "core/league/PackedField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace goalvane::test {

struct StackImage {
    std::int32_t id;
    std::uint32_t recordSize;
    std::vector<std::uint8_t> records; // count * recordSize bytes
};

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline std::uint32_t get32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

inline std::vector<std::uint8_t> dataFileBytes(const std::vector<StackImage>& stacks) {
    std::vector<std::uint8_t> out;
    put32(out, 0x00010002);
    put32(out, static_cast<std::uint32_t>(stacks.size()));
    for (int i = 0; i < 5; ++i) put32(out, 0x1234);
    put32(out, static_cast<std::uint32_t>(-1));
    put32(out, 24);
    put32(out, static_cast<std::uint32_t>(stacks.size()));
    put32(out, 0);
    for (const StackImage& s : stacks) {
        put32(out, static_cast<std::uint32_t>(s.id));
        out.insert(out.end(), 20, 0);
    }
    for (const StackImage& s : stacks) {
        put32(out, static_cast<std::uint32_t>(s.id));
        put32(out, s.recordSize);
        put32(out, static_cast<std::uint32_t>(s.records.size() / s.recordSize));
        put32(out, 0);
        out.insert(out.end(), s.records.begin(), s.records.end());
    }
    return out;
}

// The stacks of a well-formed data file, by id.
inline std::map<std::int32_t, StackImage> parseDataFile(const std::vector<std::uint8_t>& bytes) {
    std::map<std::int32_t, StackImage> stacks;
    const std::uint32_t n = get32(&bytes[4]);
    std::size_t at = 28 + 16 + std::size_t(n) * 24;
    for (std::uint32_t i = 0; i < n; ++i) {
        StackImage s{static_cast<std::int32_t>(get32(&bytes[at])), get32(&bytes[at + 4]), {}};
        const std::size_t size = std::size_t(get32(&bytes[at + 8])) * s.recordSize;
        s.records.assign(bytes.begin() + at + 16, bytes.begin() + at + 16 + size);
        at += 16 + size;
        stacks[s.id] = s;
    }
    EXPECT_EQ(at, bytes.size());
    return stacks;
}

// The first size bytes of a record (an older, smaller layout), zero-extended when longer.
template <class T> std::vector<std::uint8_t> recordBytes(const T& record, std::size_t size = sizeof(T)) {
    std::vector<std::uint8_t> out(size, 0);
    std::memcpy(out.data(), &record, std::min(size, sizeof(T)));
    return out;
}

template <class T>
StackImage stackOf(std::int32_t id, const std::vector<T>& records, std::size_t size = sizeof(T)) {
    StackImage s{id, static_cast<std::uint32_t>(size), {}};
    for (const T& r : records) {
        const auto b = recordBytes(r, size);
        s.records.insert(s.records.end(), b.begin(), b.end());
    }
    return s;
}

template <class T> T recordAt(const StackImage& s, std::size_t index) {
    T record{};
    std::memcpy(&record, s.records.data() + index * s.recordSize,
                std::min<std::size_t>(sizeof(T), s.recordSize));
    return record;
}

inline std::size_t recordCount(const StackImage& s) {
    return s.records.size() / s.recordSize;
}

} // namespace goalvane::test
