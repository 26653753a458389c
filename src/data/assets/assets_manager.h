// The asset manager over the content's catalogue and the registered templates.
#pragma once

#include <unordered_map>

#include "data/assets/assets_manager_interface.h"
#include "engine/tasks/completion_source.h"

namespace Orvane {

class AssetsManager final : public IAssetsManager {
public:
    Engine::Task<> InitializeAsync() override;
    void ReleaseAsset(const std::string& key) override { _loadedAssets.erase(key); }
    bool ContainsKey(const std::string& key) const override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    // Shared by those who wait for one load, which is called off when the last of them leaves.
    struct Demand {
        ~Demand() { source.Cancel(); }
        Engine::CancellationTokenSource source;
    };

    struct Load {
        Engine::CompletionSource<Asset> result;
        std::weak_ptr<Demand> demand;
    };

    Engine::Task<Asset> LoadAssetInternalAsync(std::string key, Engine::CancellationToken token) override;
    Engine::Task<> LoadAsset(std::string key, Engine::CancellationToken token);

    bool _isInitialized = false;
    std::unordered_map<std::string, Asset> _loadedAssets;
    std::unordered_map<std::string, Load> _loadingAssets;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
