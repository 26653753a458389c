/*
 * Reads the configuration in two steps: a fetch parses the file into a waiting set, and activation
 * copies that set to the one callers see. A failed fetch leaves both sets as they were.
 */
#include "platform/desktop/file_remote_config.h"

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "engine/tasks/waits.h"
#include "platform/folders.h"

namespace Platform {

using namespace Engine;

Task<> FileRemoteConfig::FetchAsync(std::chrono::hours) {
    _status = FetchStatus::Pending;
    co_await NextFrame();

    const std::string text = ReadFile(Get<Folders>().data / "remote_config.json").value_or("{}");
    // With exceptions off, malformed text gives a discarded value, which is not an object.
    const auto values = nlohmann::ordered_json::parse(text, nullptr, false);
    _status = values.is_object() ? FetchStatus::Success : FetchStatus::Failure;
    if (_status == FetchStatus::Failure) co_return;

    _fetched.clear();
    for (const auto& [key, value] : values.items()) {
        _fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

Task<> FileRemoteConfig::ActivateAsync() {
    _active = _fetched;
    return {};
}

}  // namespace Platform
