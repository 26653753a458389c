// Tells the player on the loading screen that the connection is down, and offers to try again.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Tindra {

class BootstrapConnectionProblemPanel final : public Engine::Component {
public:
    struct Refs {
        Engine::Object& content;
        Engine::Object& noConnectionHandler;
        Engine::Object& waitingForActionHandler;
        Engine::Button& actionButton;
    };

    explicit BootstrapConnectionProblemPanel(Refs refs) : _refs(refs) {}

private:
    void OnStart() override;
    void OnDestroy() override;

    void UpdateConnectionState();
    void ShowProblem(bool isInternetBack) const;
    void HandleReconnectButton();

    Refs _refs;
    Engine::CancellationTokenSource _polling;
    // Keeps the button away until the internet has been lost again.
    bool _wasActionRequested = false;
};

}  // namespace Tindra
