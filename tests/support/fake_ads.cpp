/*
 * Plays the ads service from the test's script. A call is recorded at once, while its answer is
 * posted to the current runtime, so events come after the call has returned. Loads share one
 * answering path for full-screen ads and banners. A shown ad stays in onScreen until it is closed,
 * by the scripted viewer or by the test.
 */
#include "support/fake_ads.h"

#include "engine/core/runtime.h"

namespace Testing {
namespace {

using namespace Platform;

void Later(std::function<void()> answer) {
    Engine::Runtime::Current().Post(std::move(answer));
}

AdInfo InfoOf(const AdScript& script, const std::string& adUnitId, const std::string& placement = {}) {
    return {
        .adUnitId = adUnitId, .network = script.network, .placement = placement, .revenue = script.revenue};
}

void AnswerLoad(AdEvents& ads, const AdScript& script, const std::string& adUnitId) {
    // The error and the info are copied now, so a script changed after the call affects only later
    // loads.
    Later([&ads, error = script.loadError, info = InfoOf(script, adUnitId)] {
        if (error) return ads.OnLoadFailed.Raise(*error);
        ads.OnLoaded.Raise(info);
    });
}

}  // namespace

void FakeFullScreenAds::Load(const std::string& adUnitId) {
    loads.push_back(adUnitId);
    AnswerLoad(*this, *this, adUnitId);
}

void FakeFullScreenAds::Show(const std::string& adUnitId, const std::string& placement,
                             const std::string& data) {
    shows.push_back(placement);
    customData = data;
    // The outcome is fixed here, but the viewer is read when the answer runs and can still be
    // changed until then.
    Later([this, error = showError, info = InfoOf(*this, adUnitId, placement)] {
        if (error) return OnDisplayFailed.Raise(*error, info);
        onScreen = info;
        OnDisplayed.Raise(info);
        OnRevenuePaid.Raise(info);
        if (viewer == Viewer::WatchesToTheEnd) WatchToTheEnd();
        if (viewer == Viewer::ClosesEarly) Close();
    });
}

void FakeFullScreenAds::WatchToTheEnd() {
    // The reward comes before OnHidden, and value() throws if no ad is on screen.
    OnRewardReceived.Raise(onScreen.value());
    Close();
}

void FakeFullScreenAds::Close() {
    // onScreen is emptied before the event, so a handler of OnHidden already sees a free screen.
    OnHidden.Raise(std::exchange(onScreen, std::nullopt).value());
}

void FakeBannerAds::Create(const std::string& id, std::optional<Engine::Vec2> at) {
    adUnitId = id;
    position = at;
    Load();
}

void FakeBannerAds::Load() {
    ++loadCount;
    AnswerLoad(*this, *this, adUnitId);
}

void FakeBannerAds::PayRevenue() {
    OnRevenuePaid.Raise(InfoOf(*this, adUnitId, placement));
}

void FakeAds::Initialize() {
    Later([this] { OnInitialized.Raise(Configuration()); });
}

}  // namespace Testing
