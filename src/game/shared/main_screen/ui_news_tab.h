// The base of the news header's panels, each of which advertises something to open.
#pragma once

#include <any>
#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Tindra {

// When it starts it listens to the button on its own object, if there is one.
class UINewsTab : public Engine::Component {
public:
    const std::string& NewsTypeId() const { return _newsTypeId; }

    // An override calls this one first.
    virtual void Construct(std::string newsTypeId, const std::any& data);
    // Whenever the gallery becomes the active tab.
    virtual void UpdateState() {}

    void LinkWithButton(Engine::Button& button);

protected:
    // Reports the click.
    virtual void OnClickEvent();
    void OnStart() override;

private:
    std::string _newsTypeId;
    bool _newsClickedSentToAnalytics = false;
    Engine::Subscription _clicked;
};

}  // namespace Tindra
