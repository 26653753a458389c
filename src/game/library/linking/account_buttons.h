// What the link view and the unlink view share: a button for each service, shown by whether it is linked.
#pragma once

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Tindra {

struct AccountButtons {
    // The third service does not exist on this platform, so its button never shows.
    void Show(bool showsFacebook, bool showsGooglePlay) const;

    Engine::Button& buttonFacebook;
    Engine::Button& buttonGooglePlay;
    Engine::Button& buttonGameCenter;
};

// Each is beside the `ViewBase` of its view.
Engine::Object& BuildLinkView(Engine::Object& parent);
Engine::Object& BuildUnlinkView(Engine::Object& parent);

}  // namespace Tindra
