// The row of stars with which the player rates the game.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/catalogue/settings/button_listener_base.h"

namespace Tindra {

class UIStarController;

class UIStar final : public ButtonListenerBase {
public:
    // The filled star, which grows over the empty one.
    explicit UIStar(Engine::Transform& activeState) : _activeState(activeState) {}

    void LinkWithController(int order, UIStarController& controller);
    bool IsActive() const { return _active; }
    void SetActiveState(bool active, bool animated);

private:
    void OnCreate() override;
    void OnClick() override;
    void ShowProgress(float progress) const;

    Engine::Transform& _activeState;
    int _order = 0;
    // Empty until LinkWithController, which has to come before the first click.
    Engine::Handle<UIStarController> _controller;
    // The state chosen last; the scale may still be moving towards it.
    bool _active = false;
    Engine::Tween _animation;
};

struct StarRowSettings {
    unsigned initialActiveStars = 1;
    // While true it outweighs `initialActiveStars`: the defaults fill the whole row on Reset, and
    // the 1 matters when this is false.
    bool autoSelectAllStarsOnReset = true;
};

class UIStarController final : public Engine::Component {
public:
    explicit UIStarController(std::vector<UIStar*> stars, StarRowSettings settings = {})
        : _stars(std::move(stars)), _settings(settings) {}

    void Reset();
    void UpdateStars(int lastStarOrder);
    int GetRating() const;

private:
    void OnCreate() override;

    // Not owned, and kept in display order: a star's index becomes its order and so decides how
    // many a click fills.
    std::vector<UIStar*> _stars;
    StarRowSettings _settings;
};

}  // namespace Tindra
