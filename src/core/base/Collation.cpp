#include "base/Collation.h"

#include "base/Cp1252.h"

#include <unicode/ucol.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace goalvane {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// The one collator, opened on first use. Null only when ICU has no collation data at all; the
// comparisons then fall back to plain byte order rather than fail.
const UCollator* collator() {
    static const std::unique_ptr<UCollator, CollatorCloser> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("en_US", &status);
        if (U_FAILURE(status)) {
            ucol_close(c);
            return std::unique_ptr<UCollator, CollatorCloser>();
        }
        ucol_setStrength(c, UCOL_TERTIARY);
        return std::unique_ptr<UCollator, CollatorCloser>(c);
    }();
    return instance.get();
}

static_assert(std::endian::native == std::endian::little, "the widening below writes little-endian units");

// Four bytes as four UTF-16 units (little-endian), spread apart in one 64-bit word.
uint64_t widen(uint32_t bytes) {
    uint64_t w = bytes;
    w = (w | (w << 16)) & 0x0000FFFF0000FFFFull;
    return (w | (w << 8)) & 0x00FF00FF00FF00FFull;
}

// A cp1252 text as UTF-16, on the stack when it fits (every cp1252 byte is one UTF-16 unit).
// Keys are compared by the thousand in every re-sort, so the conversion widens eight bytes at a
// time; only bytes 0x80..0x9F differ from their code points, and a second pass maps them when the
// text has any.
class Utf16Text {
public:
    explicit Utf16Text(const char* cp1252) {
        const size_t length = cp1252 ? std::strlen(cp1252) : 0;
        if (length > kInline) heap_.reset(new UChar[length]);
        UChar* out = data();
        uint64_t typographic = 0; // bit 7 of a byte set when that byte is in 0x80..0x9F
        size_t i = 0;
        for (; i + 8 <= length; i += 8) {
            uint64_t x;
            std::memcpy(&x, cp1252 + i, 8);
            typographic |= x & ~(x << 1) & ~(x << 2);
            const uint64_t units[2] = {widen(uint32_t(x)), widen(uint32_t(x >> 32))};
            std::memcpy(out + i, units, 16);
        }
        for (; i < length; ++i) out[i] = cp1252ToUnicode(static_cast<unsigned char>(cp1252[i]));
        if (typographic & 0x8080808080808080ull)
            for (i = 0; i < length - length % 8; ++i)
                out[i] = cp1252ToUnicode(static_cast<unsigned char>(cp1252[i]));
        length_ = static_cast<int32_t>(length);
    }
    const UChar* data() const { return heap_ ? heap_.get() : inline_; }
    UChar* data() { return heap_ ? heap_.get() : inline_; }
    int32_t length() const { return length_; }

private:
    static constexpr size_t kInline = 256;
    UChar inline_[kInline];
    std::unique_ptr<UChar[]> heap_;
    int32_t length_ = 0;
};

} // namespace

int lstrcmpA(const char* a, const char* b) {
    const UCollator* c = collator();
    if (!c) {
        const int r = std::strcmp(a ? a : "", b ? b : "");
        return (r > 0) - (r < 0);
    }
    const Utf16Text ua(a);
    const Utf16Text ub(b);
    return ucol_strcoll(c, ua.data(), ua.length(), ub.data(), ub.length());
}

std::string collationKey(const char* cp1252) {
    const UCollator* c = collator();
    if (!c) return cp1252 ? cp1252 : "";
    const Utf16Text text(cp1252);
    // A sort key is NUL-terminated; its size includes the NUL, which the std::string leaves out.
    std::string key(4 * static_cast<size_t>(text.length()) + 16, '\0');
    auto size = ucol_getSortKey(c, text.data(), text.length(), reinterpret_cast<uint8_t*>(key.data()),
                                static_cast<int32_t>(key.size()));
    if (static_cast<size_t>(size) > key.size()) {
        key.resize(static_cast<size_t>(size));
        size = ucol_getSortKey(c, text.data(), text.length(), reinterpret_cast<uint8_t*>(key.data()),
                               static_cast<int32_t>(key.size()));
    }
    key.resize(size > 0 ? static_cast<size_t>(size) - 1 : 0);
    return key;
}

} // namespace goalvane
