#include "frame/storage/hidden_helpers.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/json.h"
#include "frame/storage/base64.h"

namespace Orvane {
namespace {

constexpr std::size_t cBlockSize = 8;
constexpr std::size_t cMaxOffset = 20;

enum class Direction { Decrypt = 0, Encrypt = 1 };

// Not ProcessWide: worker threads read it.
ScramblingSettings& Settings() {
    static ScramblingSettings settings;
    return settings;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Triple DES under three equal keys is plain DES, and needs no legacy provider.
std::string RunDes(std::string_view input, Direction direction) {
    const std::string& unique = Settings().unique;
    const std::string key = unique + unique + unique;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string output(input.size() + cBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, Bytes(key), Bytes(unique),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size()))) {
        throw std::runtime_error("The DES cipher is not available");
    }
    if (!EVP_CipherFinal_ex(cipher.get(), out + body, &tail)) {
        throw std::runtime_error("Bad padding: the text is damaged, or was scrambled under another key");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

void from_json(const nlohmann::json& json, ScramblingSettings& settings) {
    settings.unique = json.value("unique", settings.unique);
    settings.xorKey = json.value("xorKey", settings.xorKey);
}

void HiddenHelpers::Configure(const ScramblingSettings& settings) {
    if (settings.unique.size() != cBlockSize) {
        throw std::invalid_argument("The scrambling key must be eight characters long");
    }
    Settings() = settings;
}

std::string HiddenHelpers::Hide(std::string_view inputData) {
    return ToBase64(RunDes(inputData, Direction::Encrypt));
}

std::string HiddenHelpers::Unhide(std::string_view inputData) {
    return RunDes(FromBase64(inputData), Direction::Decrypt);
}

std::string& HiddenHelpers::XorBytes(std::string& buffer) {
    for (std::size_t i = 0; i < std::min(buffer.size(), cMaxOffset); ++i) {
        buffer[i] = static_cast<char>(buffer[i] ^ Settings().xorKey);
    }
    return buffer;
}

}  // namespace Orvane
