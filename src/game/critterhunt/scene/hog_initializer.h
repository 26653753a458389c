// Starts the level that the scene's payload names. Without one it leads back to the main screen.
#pragma once

#include "engine/scope/resolver.h"

namespace Orvane {
class IStateMachine;
}

namespace Tindra {

class ILevelManager;

class HogInitializer final : public Engine::IInitializable {
public:
    HogInitializer(Orvane::IStateMachine& stateMachine, ILevelManager& levelManager)
        : _stateMachine(stateMachine), _levelManager(levelManager) {}

    void Initialize() override;

private:
    Orvane::IStateMachine& _stateMachine;
    ILevelManager& _levelManager;
};

}  // namespace Tindra
