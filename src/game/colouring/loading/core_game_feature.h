// The colouring scene's feature that loads the picture.
#pragma once

#include "frame/features/feature.h"
#include "game/colouring/loading/core_game_repository.h"

namespace Tindra {

// Gives access to the picture's repository through an interface that leaves out the feature's own
// life cycle. The installer creates both objects, and the feature shares ownership of the
// repository.
class ICoreGameFeature {
public:
    virtual ~ICoreGameFeature() = default;

    virtual ICoreGameRepository& Repository() const = 0;
};

class CoreGameFeature final : public Orvane::Feature, public ICoreGameFeature {
public:
    explicit CoreGameFeature(std::shared_ptr<ICoreGameRepository> repository)
        : _repository(std::move(repository)) {}

    // Not checked for null, so the constructor needs a real repository.
    ICoreGameRepository& Repository() const override { return *_repository; }

private:
    Engine::Task<> InitializeInternal(Engine::CancellationToken token) override;

    std::shared_ptr<ICoreGameRepository> _repository;
};

class CoreGameFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
