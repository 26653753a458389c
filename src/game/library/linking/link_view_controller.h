// Disables the button that leads to the link view if, when it is made, there is nothing left to link.
#pragma once

#include "engine/ui/button.h"
#include "game/library/linking/link_checker.h"

namespace Tindra {

class LinkViewController final : public Engine::Component {
public:
    explicit LinkViewController(Engine::Button& viewButton) : _viewButton(viewButton) {}

private:
    void OnCreate() override {
        using enum Orvane::MonoSocialTypeEnum;
        const LinkChecker& links = *LinkChecker::Instance();
        _viewButton.SetInteractable(!links.IsSocialNetworkConnected(FacebookId) ||
                                    !links.IsSocialNetworkConnected(GooglePlayerId));
    }

    Engine::Button& _viewButton;
};

}  // namespace Tindra
