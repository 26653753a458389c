// What every view's layout starts from: a popup or a screen, hidden and ready to animate in.
#pragma once

#include "engine/ui/blocks/blocks.h"

namespace Tindra {

// A card over a dimmer. The options are the card's.
Engine::PopupParts PopupView(Engine::Object& parent, const Engine::BoxOptions& options = {});

struct ScreenParts {
    Engine::Object& root;
    // A row of the back button and the title. What is added to it goes to the right.
    Engine::Object& header;
    Engine::Text& title;
    // All the room below the header, without a layout.
    Engine::Object& body;
};

// A page whose "Back" button hides the view on its root. An empty key leaves the title for `SetText`.
ScreenParts ScreenView(Engine::Object& parent, const std::string& titleKey);

}  // namespace Tindra
