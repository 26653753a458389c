/*
 * Freezes the game's time, takes over the input and waits to be closed by a button or the back
 * key. With a countdown, the proceed button stays hidden until the time is up and the reward is
 * announced. Every way out goes through Close, which undoes what OnCreate set up and raises
 * OnClosed last.
 */
#include "platform/desktop/ads/full_screen_ad_view.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Platform {

using namespace Engine;

void FullScreenAdView::OnCreate() {
    _gameTimeScale = Time::Scale();
    Time::SetScale(0);

    Runtime& runtime = Runtime::Current();
    _input += runtime.Get<EventSystem>().MakeModal(GetObject());
    _input += runtime.Get<Input>().CaptureBack([this] { Close(); });
    _input += _refs.close.OnClick.Subscribe([this] { Close(); });
    _input += _refs.proceed.OnClick.Subscribe([this] { Close(); });
    if (_refs.countdown) Start(CountDownAsync(*_refs.countdown));
}

Task<> FullScreenAdView::CountDownAsync(Countdown countdown) {
    _refs.proceed.GetObject().SetActive(false);
    for (Seconds left = cRewardTime; left > 0s;) {
        // Rounded up, so that 0 never shows: with 3.2 s left of 5 the text is "4" and the ring is
        // filled to 0.36.
        countdown.seconds.SetText(std::to_string(std::chrono::ceil<std::chrono::seconds>(left).count()));
        countdown.ring.SetFillAmount(static_cast<float>(1 - left / cRewardTime));
        co_await NextFrame();
        // The scaled time stands still here, so only the unscaled delta can end the loop. Time
        // spent paused does not count towards the reward.
        if (!Runtime::Current().IsPaused()) left -= Seconds(Time::UnscaledDelta());
    }
    countdown.seconds.GetObject().SetActive(false);
    countdown.earnedMark.SetActive(true);
    countdown.hint.SetKey("ad_reward_earned");
    _refs.proceed.GetObject().SetActive(true);
    OnRewardEarned.Raise();
}

void FullScreenAdView::Close() {
    // Input goes first, so a second press cannot close it twice. Ending the tasks stops an
    // unfinished countdown, which then earns no reward.
    _input.Clear();
    Tasks().EndAll();
    GetObject().SetActive(false);
    GetObject().Destroy();
    // Unless the game has chosen another meanwhile.
    if (Time::Scale() == 0) Time::SetScale(_gameTimeScale);
    OnClosed.Raise();
}

}  // namespace Platform
