// The frame around the picture: the top bar, the footer, the floating buttons and the message of failure.
#pragma once

namespace Engine {
class Button;
class CanvasGroup;
class Object;
}  // namespace Engine

namespace Tindra {

class UIColorSelector;
struct FieldParts;

struct CoreHudParts {
    Engine::Object& topBar;
    Engine::Button& back;
    // In the bar after the back button: the room that is left, and then a row with a place for each help.
    Engine::Object& topCenter;
    Engine::Object& topRight;
    Engine::Object& wandSlot;
    Engine::Object& hintSlot;
    // Between the bar and the footer, for pinning things on. Its two right corners are taken.
    Engine::Object& middle;
    Engine::Object& settingsButton;
    Engine::CanvasGroup& footer;
    UIColorSelector& palette;
    Engine::Object& fatalMessage;
    Engine::Button& fatalBack;
};

CoreHudParts BuildCoreHud(Engine::Object& parent, const FieldParts& field);

}  // namespace Tindra
