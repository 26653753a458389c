// Built-in assets by key. Everyone who asks for a key shares one copy, until it is released.
#pragma once

#include "data/assets/asset.h"
#include "engine/tasks/task.h"

namespace Orvane {

class IAssetsManager {
public:
    virtual ~IAssetsManager() = default;

    // Forgets every loaded asset, and reads the catalogue.
    virtual Engine::Task<> InitializeAsync() = 0;

    // `T` is one of the kinds of asset.h. Fails for a key that is unknown, unreadable or of another kind.
    // The token ends only this caller's wait.
    template <class T>
    Engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string key, Engine::CancellationToken token = {}) {
        const Asset asset = co_await LoadAssetInternalAsync(key, token);
        if (asset.type != typeid(T)) ThrowAssetCastFailed(key, asset.type, typeid(T));
        co_return std::static_pointer_cast<T>(asset.object);
    }

    // Those who hold the asset keep it, and a load under way goes on.
    virtual void ReleaseAsset(const std::string& key) = 0;
    // False for every key before the initialisation.
    virtual bool ContainsKey(const std::string& key) const = 0;

private:
    virtual Engine::Task<Asset> LoadAssetInternalAsync(std::string key, Engine::CancellationToken token) = 0;
};

}  // namespace Orvane
