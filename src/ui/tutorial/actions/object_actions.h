// The actions that change what is in the scene: they show or hide a part of its UI, or place a new object.
#pragma once

#include "frame/ids/game_object_id_service.h"
#include "frame/ids/id_component.h"
#include "ui/tutorial/steps/tutorial_action.h"

namespace Orvane {

namespace UIElementExtensions {
// The object stays active, and hidden it still shields what is behind it.
void SetActiveUIElement(Engine::Object& targetObject, bool active);
}  // namespace UIElementExtensions

struct ActivateUIElementActionConfig final : TutorialActionConfigT<class ActivateUIElementAction> {
    Orvane::IdAsset IdAsset;

    void Read(TutorialFields& fields) override { fields.Read("IdAsset", IdAsset); }
};

class ActivateUIElementAction final : public TutorialAction<ActivateUIElementActionConfig> {
public:
    explicit ActivateUIElementAction(IGameObjectIdService& idService) : _idService(idService) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;

private:
    IGameObjectIdService& _idService;
};

struct DeactivateUIElementActionConfig final : TutorialActionConfigT<class DeactivateUIElementAction> {
    Orvane::IdAsset IdAsset;

    void Read(TutorialFields& fields) override { fields.Read("IdAsset", IdAsset); }
};

// Waits for the element to be registered, however long that takes.
class DeactivateUIElementAction final : public TutorialAction<DeactivateUIElementActionConfig> {
public:
    explicit DeactivateUIElementAction(IGameObjectIdService& idService) : _idService(idService) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;

private:
    IGameObjectIdService& _idService;
};

struct InstantiateObjectConfig final : TutorialActionConfigT<class InstantiateObjectAction> {
    // The name of a template.
    std::string templateObject;
    // Without it, or its object, the copy is placed at the origin.
    IdAsset targetPosition;

    void Read(TutorialFields& fields) override {
        fields.Read("templateObject", templateObject);
        fields.Read("targetPosition", targetPosition);
    }
};

class InstantiateObjectAction final : public ITutorialAction, public ICancelableAction {
public:
    explicit InstantiateObjectAction(IGameObjectIdService& idService) : _idService(idService) {}

    // With a configuration of another class it places nothing.
    void Initialize(const TutorialActionConfig& config) override;
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override;

private:
    IGameObjectIdService& _idService;
    InstantiateObjectConfig _config;
    Engine::Handle<Engine::Object> _instance;
};

}  // namespace Orvane
