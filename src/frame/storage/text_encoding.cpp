/*
 * Converts text through ICU, with UnicodeString as the form in between. Decode looks for a
 * byte-order mark to choose the encoding, and bytes without one are copied unchanged.
 */
#include "frame/storage/text_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace Orvane::TextEncoding {
namespace {

constexpr const char* cUtf16 = "UTF-16LE";

std::string ToUtf8(std::string_view bytes, const char* encoding) {
    std::string text;
    return icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), encoding).toUTF8String(text);
}

}  // namespace

std::string ToUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    // The length counts UTF-16 units, not characters: a character outside the basic plane has two
    // units and so takes four bytes.
    std::string bytes(units.length() * sizeof(char16_t), '\0');
    units.extract(0, units.length(), bytes.data(), static_cast<uint32_t>(bytes.size()), cUtf16);
    return bytes;
}

std::string FromUtf16(std::string_view bytes) {
    return ToUtf8(bytes, cUtf16);
}

std::string Decode(std::string_view bytes) {
    if (bytes.starts_with(cUtf8ByteOrderMark)) return std::string(bytes.substr(cUtf8ByteOrderMark.size()));
    UErrorCode status = U_ZERO_ERROR;
    int32_t markLength = 0;
    const char* encoding =
        ucnv_detectUnicodeSignature(bytes.data(), static_cast<int32_t>(bytes.size()), &markLength, &status);
    // The mark is cut off before conversion, or it would remain in the text as U+FEFF.
    return encoding ? ToUtf8(bytes.substr(markLength), encoding) : std::string(bytes);
}

}  // namespace Orvane::TextEncoding
