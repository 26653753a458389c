// Hands the picture's progress over to the player data when the colouring scene is torn down.
#pragma once

#include "data/repository.h"
#include "frame/features/feature.h"

namespace Tindra {

class ICompleteMatchRepository : public Orvane::IRepository {};

class CompleteMatchRepository final : public ICompleteMatchRepository {
public:
    Engine::Task<> LoadAsync(Engine::CancellationToken) override { return {}; }
    // Pushes the record that the scene left in the payloads, if it left one.
    Engine::Task<> SaveAsync(Engine::CancellationToken token) override;
};

class ICompleteMatchFeature {
public:
    virtual ~ICompleteMatchFeature() = default;
};

class CompleteMatchFeature final : public Orvane::Feature, public ICompleteMatchFeature {
public:
    explicit CompleteMatchFeature(std::shared_ptr<ICompleteMatchRepository> repository)
        : _repository(std::move(repository)) {}

    Engine::Task<> DestroyAsync(Engine::CancellationToken token) override {
        return _repository->SaveAsync(token);
    }

private:
    std::shared_ptr<ICompleteMatchRepository> _repository;
};

class CompleteMatchFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
