// One button of the tab bar.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Tindra {

// Knows only its own look and key; the tab controller subscribes to the clicks and decides which
// button is selected.
class UIFeatureToggleButton : public Engine::Component {
public:
    // The parts are held by reference and must outlive the button.
    struct Refs {
        std::string assignedTabKey;
        Engine::Button& button;
        // Pops when the tab is selected.
        Engine::Transform& container;
        Engine::Graphic& image;
        Engine::Graphic& label;
    };

    explicit UIFeatureToggleButton(Refs refs) : _refs(std::move(refs)) {}

    const std::string& TabKey() const { return _refs.assignedTabKey; }
    const Engine::Event<>& OnClick() const { return _refs.button.OnClick; }

    void SetSelectedState(bool isSelected);

private:
    void SelectedAnimation();

    Refs _refs;
    // Kept so that a new pop can stop the one before.
    Engine::Tween _tween;
};

}  // namespace Tindra
