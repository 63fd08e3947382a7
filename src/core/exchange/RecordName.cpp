#include "exchange/RecordName.h"

#include <algorithm>
#include <memory>

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include "base/Cp1252.h"
#include "league/Records.h"

namespace goalvane {
namespace {

// Any script to Latin, then Latin letters with marks cp1252 lacks to their plain forms. Made
// once: building it reads ICU's rules.
icu::Transliterator* toLatin() {
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return transliterator.get();
}

// The run of characters cp1252 lacks, in Latin letters; false when some of it has none.
bool appendLatin(icu::UnicodeString run, std::string& out) {
    icu::Transliterator* transliterator = toLatin();
    if (!transliterator) return false;
    transliterator->transliterate(run);
    for (std::int32_t i = 0; i < run.length(); i = run.moveIndex32(i, 1))
        if (!cp1252Holds(char32_t(run.char32At(i)))) return false;
    run.toUTF8String(out);
    return true;
}

// The text in cp1252, its characters cp1252 lacks in Latin letters; false when some have none.
bool cp1252Of(std::string_view utf8, RecordName& result) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), std::int32_t(utf8.size())));
    // Composed first, so that "s" with a combining cedilla is the one character "ş".
    if (U_SUCCESS(status)) text = nfc->normalize(text, status);
    std::string latin;
    icu::UnicodeString run;
    for (std::int32_t i = 0; i <= text.length(); i = text.moveIndex32(i, 1)) {
        const bool end = i == text.length();
        const UChar32 c = end ? 0 : text.char32At(i);
        if (!end && !cp1252Holds(char32_t(c))) {
            run.append(c);
            continue;
        }
        if (!run.isEmpty()) {
            if (!appendLatin(run, latin)) return false;
            result.transliterated = true;
            run.remove();
        }
        if (end) break;
        icu::UnicodeString(c).toUTF8String(latin);
    }
    result.name = utf8ToCp1252(latin);
    return true;
}

} // namespace

RecordName recordNameOf(std::string_view utf8) {
    RecordName result;
    if (utf8.find('\0') != std::string_view::npos) {
        result.fault = "has a NUL character";
        return result;
    }
    // Plain ASCII, as most names are, is its own cp1252 text: nothing to compose or transliterate.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        result.name = utf8;
    } else if (!cp1252Of(utf8, result)) {
        result.fault = "has a character that no Latin letter stands for";
        return result;
    }
    result.name.resize(std::min(result.name.size(), kNameSize - 1));
    while (!result.name.empty() && result.name.back() == ' ') result.name.pop_back();
    return result;
}

} // namespace goalvane
