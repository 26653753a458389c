/*
 * Imitates an ad service by posting each load and show to the runtime, then raising the events a
 * real ad would raise. A load sets a flag that the next display spends. The view handle is shared
 * with the other kind of ad, so whichever is up makes both refuse.
 */
#include "platform/desktop/ads/placeholder_full_screen_ads.h"

#include "engine/core/runtime.h"
#include "platform/desktop/ads/placeholder_info.h"
#include "platform/desktop/ads/placeholder_layout.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr int cNotLoadedCode = 1;
constexpr int cAlreadyShowingCode = 2;

}  // namespace

void PlaceholderFullScreenAds::Load(const std::string& adUnitId) {
    Runtime::Current().Post([this, info = PlaceholderInfo(adUnitId, Format())] {
        _isLoaded = true;
        OnLoaded.Raise(info);
    });
}

void PlaceholderFullScreenAds::Show(const std::string& adUnitId, const std::string& placement,
                                    const std::string&) {
    Runtime::Current().Post([this, info = PlaceholderInfo(adUnitId, Format(), placement)] { Display(info); });
}

void PlaceholderFullScreenAds::Display(const AdInfo& info) {
    if (_view)
        return OnDisplayFailed.Raise({.code = cAlreadyShowingCode, .message = "Another ad is showing"}, info);
    // The exchange spends the load, so a second show needs another. A refusal above leaves it
    // unspent.
    if (!std::exchange(_isLoaded, false))
        return OnDisplayFailed.Raise({.code = cNotLoadedCode, .message = "No ad is loaded"}, info);

    _view = BuildFullScreenPlaceholder(_kind);
    _view->Keep(_view->OnRewardEarned.Subscribe([this, info] { OnRewardReceived.Raise(info); }));
    _view->Keep(_view->OnClosed.Subscribe([this, info] {
        // Cleared before OnHidden, so its listeners find no ad up.
        _view = nullptr;
        OnHidden.Raise(info);
    }));
    OnDisplayed.Raise(info);
    OnRevenuePaid.Raise(info);
}

}  // namespace Platform
