// The remote configuration of a desktop: a JSON object in "remote_config.json" in the data folder.
#pragma once

#include "platform/remote_config.h"

namespace Platform {

// A member that is a string is that text, and any other its JSON text. Without the file there are no values.
// Reading costs nothing, so there is no cache.
class FileRemoteConfig final : public IRemoteConfig {
public:
    Engine::Task<> FetchAsync(std::chrono::hours minimumCacheAge) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    Engine::Task<> ActivateAsync() override;
    Values AllValues() const override { return _active; }

private:
    FetchStatus _status = FetchStatus::Pending;
    Values _fetched;
    Values _active;
};

}  // namespace Platform
