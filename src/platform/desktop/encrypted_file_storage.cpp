/*
 * Keeps a map of strings in memory and mirrors it to one encrypted file. The constructor loads or
 * creates the key and decrypts the file into the map, after which reads are answered from memory
 * alone. A change is made on a copy of the map, which is turned into CBOR, sealed under a fresh
 * nonce and written out whole. Only then does the copy replace the map in memory.
 */
#include "platform/desktop/encrypted_file_storage.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/json.h"
#include "engine/log/logger.h"
#include "engine/storage/files.h"

namespace Platform {
namespace {

const Engine::Logger cLog{"EncryptedFileStorage"};

// The file is the nonce, the tag, and then the AES-256-GCM form of a CBOR map.
constexpr size_t cKeyBytes = 32;
// This is OpenSSL's default nonce length for GCM, which is why Crypt never sets one.
constexpr size_t cNonceBytes = 12;
constexpr size_t cTagBytes = 16;

// The numbers matter: they go straight to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts.
enum Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The OpenSSL calls here report success as exactly 1, and some failures are negative, so a test
// for zero would not do.
void Require(int result) {
    if (result != 1) throw std::runtime_error("the cipher refused the data");
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Raw(bytes), static_cast<int>(count)));
    return bytes;
}

// Encrypting fills the tag; decrypting checks it.
std::string Crypt(Direction direction, std::string key, std::string nonce, std::string& tag,
                  std::string text) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
    auto* cipher = owner.get();
    int size = 0;
    Require(EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Raw(key), Raw(nonce), direction));
    // GCM's output is as long as its input, so the text can be overwritten in place.
    Require(EVP_CipherUpdate(cipher, Raw(text), &size, Raw(text), static_cast<int>(text.size())));
    // The expected tag has to be set before the final call, which compares it. On a mismatch that
    // call fails and Require throws, so altered text is never returned.
    if (direction == Decrypt) Require(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, cTagBytes, Raw(tag)));
    Require(EVP_CipherFinal_ex(cipher, Raw(text) + size, &size));
    // The tag exists only once the final call has run.
    if (direction == Encrypt) Require(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, cTagBytes, Raw(tag)));
    return text;
}

// The key stays the same between saves, so each seal needs a new nonce: GCM loses its protection
// when a nonce repeats under one key.
std::string Seal(const std::string& key, std::string text) {
    const auto nonce = RandomBytes(cNonceBytes);
    std::string tag(cTagBytes, '\0');
    const auto body = Crypt(Encrypt, key, nonce, tag, std::move(text));
    return nonce + tag + body;
}

// Bytes 0 to 11 are the nonce, 12 to 27 the tag, and the rest the body: 100 sealed bytes hold a
// body of 72.
std::string Unseal(const std::string& key, const std::string& sealed) {
    if (sealed.size() < cNonceBytes + cTagBytes) throw std::runtime_error("it is cut short");
    auto tag = sealed.substr(cNonceBytes, cTagBytes);
    return Crypt(Decrypt, key, sealed.substr(0, cNonceBytes), tag, sealed.substr(cNonceBytes + cTagBytes));
}

void WritePrivate(const std::filesystem::path& file, std::string_view bytes) {
    Engine::WriteFile(file, bytes, Engine::Durability::Synced, Engine::FileAccess::OwnerOnly);
}

// A key file of the wrong length is replaced like an absent one.
std::string InstallationKey(const std::filesystem::path& file) {
    if (auto key = Engine::ReadFile(file); key && key->size() == cKeyBytes) return *key;
    auto key = RandomBytes(cKeyBytes);
    WritePrivate(file, key);
    return key;
}

}  // namespace

EncryptedFileStorage::EncryptedFileStorage(const std::filesystem::path& folder)
    : _file(folder / "protected.bin"), _key(InstallationKey(folder / "protected.key")) {
    const auto sealed = Engine::ReadFile(_file);
    if (!sealed) return;
    try {
        _values = nlohmann::json::from_cbor(Unseal(_key, *sealed)).get<Values>();
    } catch (const std::exception& error) {
        cLog.Error(error, "{0} cannot be decrypted; starting without it", _file);
    }
}

std::optional<std::string> EncryptedFileStorage::Read(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void EncryptedFileStorage::Write(const std::string& key, const std::string& value) {
    auto values = _values;
    values[key] = value;
    Save(std::move(values));
}

void EncryptedFileStorage::Remove(const std::string& key) {
    auto values = _values;
    if (values.erase(key) > 0) Save(std::move(values));
}

void EncryptedFileStorage::Clear() {
    Save({});
}

// Memory changes last, so if sealing or writing throws, the old values stay in force.
void EncryptedFileStorage::Save(Values values) {
    std::string text;
    nlohmann::json::to_cbor(nlohmann::json(values), text);
    WritePrivate(_file, Seal(_key, std::move(text)));
    _values = std::move(values);
}

}  // namespace Platform
