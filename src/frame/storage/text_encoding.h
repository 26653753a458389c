// Converts between our UTF-8 texts and the encodings met in files. What is malformed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::TextEncoding {

constexpr std::string_view cUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Little-endian, without a byte-order mark.
std::string ToUtf16(std::string_view text);
std::string FromUtf16(std::string_view bytes);

// A file's text: UTF-8, unless a byte-order mark says otherwise. The mark is dropped.
std::string Decode(std::string_view bytes);

}  // namespace Orvane::TextEncoding
