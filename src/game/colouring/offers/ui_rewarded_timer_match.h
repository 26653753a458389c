// The little card that offers a bonus picture, with the time that is left to take it.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace Engine {
class AspectFitter;
class RawImage;
class Text;
}  // namespace Engine

namespace Tindra {

class UIRewardedTimerMatch final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static constexpr const char* cAssetKey = "RewardedTimerMatch";

    struct Refs {
        Engine::RawImage& previewImage;
        Engine::CanvasGroup& canvasGroup;
        Engine::Text& countdownText;
        Engine::AspectFitter& aspectRatioFitter;
        Engine::Object& adsIcon;
    };

    explicit UIRewardedTimerMatch(const Refs& refs) : _refs(refs) {}

    // The duration is in seconds. It stays until it is told to hide.
    void Show(const std::string& matchID, int showDuration, bool enableAdsIcon);
    void Hide();

    void OnPointerDown(const Engine::PointerEvent& event) override;

    // Only between a show and the next hide.
    Engine::Event<> OnClick;

private:
    void Clear();
    Engine::Task<> LoadPreviewAsync(std::string matchID, Engine::CancellationToken token);

    Refs _refs;
    bool _isActive = false;
    Engine::CancellationTokenSource _previewLoading;
    Engine::Sequence _sequence;
};

}  // namespace Tindra
