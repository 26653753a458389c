// Fetches the remote values in the background, and stores those named after a table for the next launch.
#pragma once

#include "frame/features/feature.h"

namespace Tindra {

class RemoteConfigManager final : public Orvane::Feature {
public:
    Engine::Task<> DestroyAsync(Engine::CancellationToken token) override;

private:
    Engine::Task<> InitializeInternal(Engine::CancellationToken token) override;
    Engine::Task<> FetchAsync(Engine::CancellationToken token);

    Engine::CancellationTokenSource _cancellationTokenSource;
};

class RemoteConfigFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override { return std::make_shared<RemoteConfigManager>(); }
    // It binds nothing.
    void Dispose() override {}
};

}  // namespace Tindra
