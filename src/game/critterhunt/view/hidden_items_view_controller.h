// Binds a level's pet views to the level model, and turns a tap on one into a found pet.
#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scope/resolver.h"

namespace Engine {
class MessageBroker;
}

namespace Tindra {

class HiddenItemView;
class ICameraModel;
class ILevelConfigProvider;
class ILevelModel;

class HiddenItemsViewController final : public Engine::Component, public Engine::IInjectable {
public:
    // The views below it stand for the pets in tree order. Throws when they are too few.
    void Construct(ICameraModel& cameraModel, ILevelModel& levelModel, ILevelConfigProvider& configProvider,
                   Engine::MessageBroker& broker);

    // Zero for an unknown id.
    Engine::Vec2 GetItemPosition(int itemId) const;

    // These three throw for an unknown id. The last two change the look alone.
    Engine::Rect GetItemBounds(int itemId) const;
    void CollectItem(int itemId) const;
    void HighlightItem(int itemId) const;

private:
    void Inject(Engine::Resolver& resolver) override;
    void HandleItemClick(int itemId);
    HiddenItemView& ViewOf(int itemId) const;

    std::map<int, HiddenItemView*> _views;
    ILevelModel* _levelModel = nullptr;
    Engine::MessageBroker* _broker = nullptr;
};

}  // namespace Tindra
