// The round offer of hints or wands for an ad, which comes and goes along a configured chain of steps.
#pragma once

#include <vector>

#include "data/configs/game_configs_accessor.h"
#include "engine/core/color.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "game/shared/settings/user_activity.h"

namespace Engine {
class Icon;
class Text;
}  // namespace Engine

namespace Tindra {

// How the offer of one kind of token looks, and the stars that carry it to its counter.
struct RewardedTimerUIData {
    std::string tokenTypeId;
    Engine::Color backgroundColor1;
    Engine::Color backgroundColor2;
    std::string icon;
    std::string starKind;
    std::string starTarget;
};

class RewardedTimer final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    struct Refs {
        Engine::Image& fillImage;
        Engine::Object& container;
        Engine::Icon& iconImage;
        Engine::Image& iconBackgroundImage;
        Engine::Text& quantityText;
        Engine::CanvasGroup& canvasGroup;
        std::vector<RewardedTimerUIData> uiData;
    };

    explicit RewardedTimer(Refs refs);

    // Brings the next offer forward, unless one is showing.
    void TryActivate();
    // For the rest of the visit.
    void Pause();
    bool ActiveOnScreen() const { return _onScreen; }

    void OnPointerClick(const Engine::PointerEvent& event) override;

    Engine::Event<> OnActivatedEvent;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Pause(); }

    const MSConfigGame::RewardedChainAdsType& Step() const { return *_chain[_currentChainIndex]; }
    // Null for a step whose reward cannot be shown.
    const RewardedTimerUIData* StepLook() const;
    void StartCountdown();
    void Activate();
    void Deactivate(bool showAnimation);
    Engine::Task<> ShowAdAsync();
    Engine::Task<> PlayReceiveAnimationAsync(RewardedTimerUIData look, int count);

    void PlayAppear();
    void PlayWiggle();
    void PlayDisappear();
    void HideAtOnce();

    Refs _refs;
    Orvane::ConfigList<MSConfigGame::RewardedChainAdsType> _chain;
    std::size_t _currentChainIndex = 0;
    float _timeOnScreenElapsed = 0;  // as a share of the step's period
    bool _onScreen = false;
    bool _isWaitingForAd = false;
    bool _paused = false;
    OnceOnlyActivity _clickActivity;
    Engine::Tween _countdown;
    Engine::Sequence _transition;
    Engine::Sequence _wiggle;
};

}  // namespace Tindra
