// The rewards window: it shows a reward, and grants it directly or doubled for an ad.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/sequence.h"
#include "game/shared/views/popup_base.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tindra {

class RewardOffer;
class RewardsAlignedBlock;

// The view `ViewData::Rewards`. Its values are in reward_requests.h.
class UICongratulationsWindow final : public PopupBase {
public:
    struct ClaimButton {
        Engine::Button& button;
        Engine::Image& face;
        Engine::Text& label;
        Engine::CanvasGroup& group;
    };

    struct Refs {
        Engine::Text& labelHeader;
        Engine::Text& labelNote;
        RewardsAlignedBlock& rewardsBlock;
        Engine::Object& glow;
        ClaimButton buttonDouble;
        ClaimButton buttonDirectly;
        Engine::Button& close;
    };

    explicit UICongratulationsWindow(const Refs& refs);

    void Show(const ViewData& data) override;
    // What the window shows now. Its owner can pay it if the player never settles it.
    const std::shared_ptr<RewardOffer>& Offer() const { return _offer; }

    void HandleRewardDirectlyClick();
    void HandleRewardDoubleClick();
    // Closes it without granting anything.
    void HandleOnViewHidden();

private:
    void OnCreate() override;
    bool IsClaimable() const;
    void SetUpButtons();

    Engine::Task<> ShowAd();
    // The offer has paid by now.
    void AddDoubleReward();

    void StopAndHide();
    void StartAppearAnimations(std::function<void()> onComplete, Engine::Seconds delay);
    void ShowRewardsBlock();

    Refs _refs;
    std::shared_ptr<RewardOffer> _offer;
    Engine::Sequence _sequence;
};

Engine::Object& BuildCongratulationsWindow(Engine::Object& parent);

}  // namespace Tindra
