// The popup that asks for a rating: a good one leads to the store, a poor one to the support team.
#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "game/shared/views/popup_base.h"

namespace Tindra {

class PromptReward;
class UIStarController;

// The view `ViewData::RateUs`, whose value is the reward on offer.
class UIRateUsView final : public PopupBase {
public:
    static constexpr int MinAcceptableRating = 4;

    struct Refs {
        Engine::CanvasGroup& optState;
        Engine::CanvasGroup& starsState;
        Engine::CanvasGroup& supportState;
        UIStarController& starController;
        PromptReward& reward;
    };

    explicit UIRateUsView(const Refs& refs);

    void Show(const ViewData& data) override;

    void SetRateState();
    void OnRate();
    void OnLater();
    void OnWriteToSupport();
    void ShareRewardsAndClose();

private:
    enum class State { Opt, Stars, Support };

    struct Panel {
        Engine::CanvasGroup& group;
        Engine::Tween fade{};
    };

    void SetState(State state);
    void Animate(Panel& panel, bool isVisible);

    std::array<Panel, 3> _panels;  // by state
    UIStarController& _starController;
    PromptReward& _reward;
};

Engine::Object& BuildRateUsView(Engine::Object& parent);

}  // namespace Tindra
