// Gzip, for downloads and for what is sent to the server. Invalid input throws std::runtime_error.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::CompressionUtils {

std::string CompressToZip(std::string_view inBuffer);
std::string DecompressFromZip(std::string_view inBuffer);

// UTF-8 text to the Base64 of the gzip of its UTF-16 little-endian bytes, and back.
std::string ToUnicodeBase64(std::string_view data);
std::string FromUnicodeBase64(std::string_view data);

}  // namespace Orvane::CompressionUtils
