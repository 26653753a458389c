// The screen over a hidden-pet level: the way out, the pets found, the health and the boosters.
#pragma once

#include "engine/scope/resolver.h"
#include "ui/elements/ui_screen.h"

namespace Engine {
class MessageBroker;
}
namespace Orvane {
class UIButton;
}

namespace Tindra {

class BoostersHudController;
class ILevelManager;
class LevelProgressViewModel;
class LevelProgressWidget;

// Holds references to parts that BuildGameplayHud has already made. The constructor connects the
// exits, Inject brings the services, and Initialize binds the widgets.
class GameplayHud final : public Orvane::UIScreen, public Engine::IInjectable {
public:
    struct Refs {
        Orvane::UIButton& leaveButton;
        LevelProgressViewModel& levelProgressViewModel;
        LevelProgressWidget& levelProgressWidget;
        BoostersHudController& boostersHudController;
    };

    explicit GameplayHud(Refs refs);

    void Construct(ILevelManager& levelManager, Engine::MessageBroker& broker);
    void Initialize();
    // Uses both pointers below without a null test, so Construct has to run before the player can
    // leave.
    void MoveToMeta();

private:
    void Inject(Engine::Resolver& resolver) override;
    void InitializePlayerProgressWidget();
    void InitializeBoosters();

    Refs _refs;
    ILevelManager* _levelManager = nullptr;
    Engine::MessageBroker* _broker = nullptr;
};

// Builds the whole tree under the parent and returns its root, which carries the GameplayHud
// component.
Engine::Object& BuildGameplayHud(Engine::Object& parent);

}  // namespace Tindra
