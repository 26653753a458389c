/*
 * Takes the first half of a SHA-256 hash as the fingerprint: 16 bytes, written as 32 digits.
 */
#include "content/pipeline/digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace Tindra::Content {

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + hash.size() / 2, ""));
}

std::string IdFor(std::string_view kind, std::string_view name) {
    std::string id = Digest(fmt::format("{}:{}", kind, name));
    // Each place counts the hyphens already put in, which gives groups of 8, 4, 4, 4 and 12.
    for (const std::size_t hyphen : {8, 13, 18, 23}) id.insert(hyphen, 1, '-');
    return id;
}

}  // namespace Tindra::Content
