// Builds a set of features from their installers, initialises them in order and tears them down again.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "frame/features/feature.h"

namespace Orvane {

class IContext {
public:
    virtual ~IContext() = default;

    virtual Engine::Task<> InitializeAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> DestroyAsync(Engine::CancellationToken token) = 0;
};

using FeatureInstallers = std::vector<std::shared_ptr<FeatureInstaller>>;

struct ContextInstallers {
    FeatureInstallers services;
    FeatureInstallers gameplay;
};

// Services come before gameplay in every step, the teardown included. A feature's failure ends the step and
// reaches its caller.
class MonoContext : public Engine::Component, public IContext {
public:
    explicit MonoContext(ContextInstallers installers);
    ~MonoContext() override;

    // Every feature is built before any is initialised.
    Engine::Task<> InitializeAsync(Engine::CancellationToken token) override;
    // After a failure, a second call goes on from the next feature.
    Engine::Task<> DestroyAsync(Engine::CancellationToken token) final;

protected:
    void OnPauseChanged(bool isPaused) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

private:
    struct Group {
        FeatureInstallers installers;
        std::vector<std::shared_ptr<IFeature>> features;
        std::size_t destroyedCount = 0;

        void Release();
    };

    std::vector<std::shared_ptr<IFeature>> Features() const;

    std::array<Group, 2> _groups;
};

}  // namespace Orvane
