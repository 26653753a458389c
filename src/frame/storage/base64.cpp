#include "frame/storage/base64.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>

namespace Orvane {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder takes '=' for a zero digit wherever it stands.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    const bool isWellPadded = digits.size() % 4 == 0 && padding <= 2 &&
                              digits.find_first_not_of('=', paddingStart) == std::string::npos;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!isWellPadded || EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) !=
                             static_cast<int>(bytes.size())) {
        throw std::runtime_error("The text is not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Orvane
