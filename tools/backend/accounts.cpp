/*
 * Keeps the players in one flat string-keyed store, where a prefix tells users, device tokens,
 * linked identities and saved records apart. A device token leads through its digest to a user id,
 * and the user id leads to that user's records. Session tokens stay out of the store, in a map
 * that ends with the object. Records pass through as Base64 text of their serialized bytes.
 */
#include "backend/accounts.h"

#include <openssl/sha.h>

#include "frame/storage/base64.h"
#include "frame/utils/guid.h"
#include "platform/desktop/system_random.h"

namespace Tindra::Backend {
namespace {

std::string RandomId() {
    Platform::SystemRandom random;
    return Orvane::NewGuid(random);
}

// Only its digest is stored, so the database holds nothing to sign in with.
std::string DeviceKey(const std::string& token) {
    // Sized beforehand, because SHA256 writes its 32 bytes straight into this buffer. They are raw
    // binary, so Base64 turns them into a text key.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return "device/" + Orvane::ToBase64(digest);
}

std::string UserKey(const std::string& userId) {
    return "user/" + userId;
}

std::string IdentityKey(const Identity& identity) {
    return "identity/" + identity.socialType + "/" + identity.socialId;
}

// The wallet of user "u1" lies under "record/u1/wallet".
std::string RecordKey(const std::string& userId, const std::string& name) {
    return "record/" + userId + "/" + name;
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& database)
    : _store(database.empty() ? Engine::KeyValueStore() : Engine::KeyValueStore(database)) {}

std::string Accounts::AddUser() {
    std::string userId = RandomId();
    // The 1 means nothing: HasUser looks only for the key.
    _store.SetInt(UserKey(userId), 1);
    return userId;
}

bool Accounts::HasUser(const std::string& userId) const {
    return _store.HasKey(UserKey(userId));
}

std::string Accounts::IssueDeviceToken(const std::string& userId) {
    std::string token = RandomId();
    _store.SetString(DeviceKey(token), userId);
    return token;
}

std::optional<std::string> Accounts::UserOfDevice(const std::string& deviceToken) const {
    return _store.GetString(DeviceKey(deviceToken));
}

std::optional<std::string> Accounts::OwnerOf(const Identity& identity) const {
    return _store.GetString(IdentityKey(identity));
}

void Accounts::SetOwner(const Identity& identity, const std::optional<std::string>& userId) {
    // Without a user the key itself goes, so that OwnerOf finds no owner rather than an empty id.
    userId ? _store.SetString(IdentityKey(identity), *userId) : _store.Remove(IdentityKey(identity));
}

std::string Accounts::IssueSessionToken(const std::string& userId) {
    return _sessions.emplace(RandomId(), userId).first->first;
}

std::optional<std::string> Accounts::UserOfSession(const std::string& sessionToken) const {
    const auto found = _sessions.find(sessionToken);
    return found == _sessions.end() ? std::nullopt : std::optional(found->second);
}

void Accounts::Save(const std::string& userId, const std::string& name, const Orvane::ProtoMessage& record) {
    _store.SetString(RecordKey(userId, name), Orvane::ToBase64(Orvane::MessageToBytes(record)));
}

std::string Accounts::LoadBytes(const std::string& userId, const std::string& name) const {
    // A record that was never saved becomes empty text and then no bytes, which parse as a message
    // with every field at its default.
    return Orvane::FromBase64(_store.GetString(RecordKey(userId, name)).value_or(""));
}

}  // namespace Tindra::Backend
