/*
 * Pops the card in, counts the seconds down and shakes it, all in one tween sequence, while the
 * preview loads beside it. Each show first clears the old picture and stops the old sequence. When
 * the countdown ends nothing here closes the card; the owner has to call Hide, which swaps the
 * sequence for a short shrink and fade.
 */
#include "game/colouring/offers/ui_rewarded_timer_match.h"

#include "data/localization/localization_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "frame/analytics/analytics_values.h"
#include "frame/locator/di.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/cells/match_scroll_data.h"
#include "game/shared/inventory/app_data_provider_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr Seconds cShowAnimationDuration = 0.3s;
constexpr Seconds cHideAnimationDuration = 0.2s;
constexpr Seconds cPreviewFadeDuration = 0.2s;
constexpr Seconds cShakeStart = 2s;
constexpr float cShakeDegrees = 10;
constexpr ShakeSettings cShake{
    .duration = 1s, .frequency = 7, .easeBetweenShakes = Ease::Linear, .startDelay = cShakeStart};

}  // namespace

void UIRewardedTimerMatch::Show(const std::string& matchID, int showDuration, bool enableAdsIcon) {
    Clear();
    Start(LoadPreviewAsync(matchID, _previewLoading.Renew()));
    _refs.adsIcon.SetActive(enableAdsIcon);
    GetTransform().SetScale(0);
    GetTransform().SetRotation(0);
    _refs.canvasGroup.SetAlpha(0);

    // The count runs from the duration down to one over the full time, so a ten-second offer
    // starts at 10 and ends on 1, not 0.
    const auto showSeconds = [this](float seconds) {
        _refs.countdownText.SetText(
            LocalizationManager::GetTimeStringSimplified(Seconds(std::round(seconds))));
    };
    ShakeSettings shake = cShake;
    // One shake cycle for each second of the offer, and at least one even when the duration is
    // zero.
    shake.cycles = std::max(showDuration, 1);
    _sequence = Sequence::Create(*this)
                    .Chain(Tween::Scale(GetTransform(), 1, {cShowAnimationDuration, Ease::OutBack}))
                    .Group(Tween::Alpha(_refs.canvasGroup, 1, {cShowAnimationDuration / 2, Ease::InSine}))
                    .Group(Tween::Custom(*this, static_cast<float>(showDuration), 1.0f,
                                         {Seconds(showDuration), Ease::Linear}, showSeconds))
                    .Group(Tween::ShakeRotation(GetTransform(), cShakeDegrees, shake));
    _isActive = true;
}

void UIRewardedTimerMatch::Hide() {
    // Cleared before the animation, so a tap on the shrinking card raises no click.
    _isActive = false;
    _sequence.Stop();
    _sequence = Sequence::Create(*this)
                    .Chain(Tween::Scale(GetTransform(), 0, {cHideAnimationDuration}))
                    .Group(Tween::Alpha(_refs.canvasGroup, 0, {cHideAnimationDuration}));
}

void UIRewardedTimerMatch::OnPointerDown(const PointerEvent&) {
    if (_isActive) OnClick.Raise();
}

void UIRewardedTimerMatch::Clear() {
    _refs.previewImage.SetTexture(nullptr);
    _sequence.Stop();
}

// Takes the id by value, since the coroutine can outlive the caller's string.
Task<> UIRewardedTimerMatch::LoadPreviewAsync(std::string matchID, CancellationToken token) {
    MatchScrollData cell(DI::Get<IAppDataProvider>()->Matches()->GetMatchViewDataForKey(matchID),
                         "rewarded_timer_picture", BATabId::none, false);
    RawImage& image = _refs.previewImage;
    TexturePtr preview = cell.TryGetPreviewFromCache();
    // A cached preview appears at once; otherwise the image stays transparent until the load is
    // done, then fades in. An empty result leaves it transparent.
    image.SetAlpha(preview ? 1 : 0);
    if (!preview) {
        preview = co_await cell.LoadPreviewAsync(token);
        if (!preview) co_return;
        Tween::Alpha(image, 1, {cPreviewFadeDuration});
    }
    image.SetTexture(preview);
    const Vec2 size = preview->Size();
    _refs.aspectRatioFitter.SetAspectRatio(size.x / size.y);
}

}  // namespace Tindra
