// A popup that is built from a template, filled, shown once through a queue and then destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/render/sprite.h"
#include "engine/ui/popup/ui_container.h"

namespace Engine {

class Button;
class Image;
class Text;

// What closes a popup, besides its buttons.
struct PopupClosing {
    bool onBack = false;
    bool onOverlay = false;
    bool onContainer = false;
    // Counted from the end of its show.
    std::optional<Seconds> afterDelay;
};

// On the template's root, beside a `UIContainer`.
class Popup final : public Component, public IPointerClickHandler {
public:
    struct Refs {
        // A tap anywhere else is a tap on the overlay.
        Object& card;
        std::vector<Text*> labels;
        std::vector<Image*> images;
        std::vector<Button*> buttons;
    };

    explicit Popup(Refs refs, int priority = 0) : _refs(std::move(refs)), _priority(priority) {}

    int Priority() const { return _priority; }
    // A queue holds one popup of each. It is the template's name at first.
    const std::string& Identifier() const { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    // Each fills its list in order, as far as both reach. An image that gets a sprite is switched on.
    void SetTexts(const std::vector<std::string>& texts);
    void SetSprites(const std::vector<Sprite>& sprites);
    void SetEvents(std::vector<std::function<void()>> events);

    PopupClosing& Closing() { return _closing; }
    void HideOnButtons();

    // Closes it for good.
    void Hide();
    bool IsClosing() const { return _isClosing; }
    UIContainer& Container() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void StartHideTimer();

    Refs _refs;
    int _priority;
    std::string _identifier;
    PopupClosing _closing;
    Tween _hideTimer;
    bool _isClosing = false;
};

}  // namespace Engine
