/*
 * Decodes UTF-8 into an ICU string, changes case under the root locale, so that the result does
 * not depend on the device's language, and encodes it back.
 */
#include "frame/utils/text_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Orvane {
namespace {

icu::UnicodeString Lowered(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot());
}

std::string Narrowed(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

std::string ToLowerCase(std::string_view text) {
    return Narrowed(Lowered(text));
}

std::string ToSentenceCase(std::string_view text) {
    const icu::UnicodeString lower = Lowered(text);
    // Steps over a whole code point, so a surrogate pair stays together; empty text gives 0.
    const int32_t second = lower.moveIndex32(0, 1);
    return Narrowed(icu::UnicodeString(lower, 0, second).toUpper(icu::Locale::getRoot())) +
           Narrowed(lower.tempSubString(second));
}

}  // namespace Orvane
