// The logic of the HUD's hint button: it uses a hint, or offers an ad for one when none is left.
#pragma once

#include "game/critterhunt/hud/booster_view_model.h"

namespace Tindra {

class HintBoosterViewModel final : public BoosterViewModel {
public:
    HintBoosterViewModel() : BoosterViewModel(BoosterIds::cHint) {}

    void OnBoosterClicked();

private:
    std::string CountText() const override;
    BoosterViewState State() const override;
    Engine::Task<> HandleClickAsync();

    Engine::Task<> _click;
};

}  // namespace Tindra
