// Gives its object an id in the scene's registry, from the injection until it is destroyed.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/locator/container_extensions.h"

namespace Orvane {

class IGameObjectIdService;

// An id as layouts and tutorials name it. The empty id stands for none.
struct IdAsset {
    std::string Id;
};

class IdComponent final : public Engine::Component, public IInjectableComponent {
public:
    explicit IdComponent(IdAsset idAsset) : _idAsset(std::move(idAsset)) {}

    const std::string& Id() const { return _idAsset.Id; }

    // In a scope without a registry the service is null, and nothing happens.
    void Construct(IGameObjectIdService* idService);

private:
    void Inject(Engine::Resolver& resolver) override;
    void OnDestroy() override;

    IdAsset _idAsset;
    Engine::Handle<IGameObjectIdService> _idService;
};

}  // namespace Orvane
