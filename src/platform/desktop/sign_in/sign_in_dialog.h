// Stands in for a sign-in service's own dialog, over all of the game: it offers the test identity, or says
// that there is none.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Platform {

class SignInDialog final : public Engine::Component {
public:
    using Callback = std::function<void(bool isAccepted)>;

    struct Refs {
        Engine::Button* accept;  // null without a test identity
        Engine::Button& decline;
    };

    SignInDialog(Refs refs, Callback onClosed) : _refs(refs), _onClosed(std::move(onClosed)) {}

private:
    void OnCreate() override;
    void Close(bool isAccepted);

    Refs _refs;
    Callback _onClosed;
    Engine::Subscriptions _input;
};

void BuildSignInDialog(bool hasTestIdentity, SignInDialog::Callback onClosed);

}  // namespace Platform
