// The players: their tokens, and the records that the server keeps for each.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/key_value_store.h"
#include "protocol/message.h"

namespace Tindra::Backend {

struct Identity {
    std::string socialType;
    std::string socialId;
};

// Sessions live in memory only, so a restart of the server makes every client sign in again.
class Accounts final {
public:
    // Without a file, nothing outlives the server.
    explicit Accounts(const std::filesystem::path& database);

    std::string AddUser();
    bool HasUser(const std::string& userId) const;

    std::string IssueDeviceToken(const std::string& userId);
    std::optional<std::string> UserOfDevice(const std::string& deviceToken) const;

    std::optional<std::string> OwnerOf(const Identity& identity) const;
    void SetOwner(const Identity& identity, const std::optional<std::string>& userId);

    std::string IssueSessionToken(const std::string& userId);
    std::optional<std::string> UserOfSession(const std::string& sessionToken) const;
    void EndSessions() { _sessions.clear(); }

    // An empty message for a record that was never saved.
    template <class Message>
    Message Load(const std::string& userId, const std::string& name) const {
        return Orvane::MessageFromBytes<Message>(LoadBytes(userId, name)).value();
    }
    void Save(const std::string& userId, const std::string& name, const Orvane::ProtoMessage& record);

private:
    std::string LoadBytes(const std::string& userId, const std::string& name) const;

    Engine::KeyValueStore _store;
    std::map<std::string, std::string> _sessions;
};

}  // namespace Tindra::Backend
