// The choice of shadings in the colouring scene, where the highlights follow it at once.
#pragma once

#include "frame/analytics/analytics_values.h"
#include "game/shared/settings/shading_selector.h"
#include "game/shared/settings/user_activity.h"

namespace Tindra {

class ShadingSelectorCore final : public ShadingSelector {
public:
    static const Engine::Event<>& Changed() { return Orvane::ProcessWide<State>().changed; }

private:
    struct State {
        Engine::Event<> changed;
    };

    void OnShadingChanged(int /*id*/) override {
        SendUserActivity(Orvane::BAUserActivityAction::action_shader_toggle);
        Orvane::ProcessWide<State>().changed.Raise();
    }
};

}  // namespace Tindra
