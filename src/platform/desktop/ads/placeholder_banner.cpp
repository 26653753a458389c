/*
 * Plays the part of a banner: a load lands on a later turn of the frame loop, and a view stands in
 * for the ad while it is shown. Loading and showing may come in either order, and each ends by
 * trying ReportImpression, which raises the revenue event once both have happened. Hide removes
 * the view but keeps a loaded ad for the next Show, while Destroy drops the ad too.
 */
#include "platform/desktop/ads/placeholder_banner.h"

#include "engine/log/logger.h"
#include "engine/render/screen.h"
#include "engine/tasks/waits.h"
#include "platform/desktop/ads/placeholder_info.h"
#include "platform/desktop/ads/placeholder_layout.h"

namespace Platform {
namespace {

using namespace Engine;

const Logger cLog{"PlaceholderBanner"};

constexpr const char* cFormat = "BANNER";

}  // namespace

void PlaceholderBanner::Create(const std::string& adUnitId, std::optional<Vec2> position) {
    const AdsDisplay display = _sdk.Display();
    const float lowest = display.safeArea.y / display.density - static_cast<float>(display.BannerHeight());
    _adUnitId = adUnitId;
    // Turns a distance from the top into one from the bottom, which a resize then keeps. In a
    // window 720 points high with a banner of 50, the lowest top edge is 670, so y = 600 gives a
    // lift of 70. Without a position there is no lift, and Place uses the full width.
    _lift = position ? std::optional(lowest - position->y) : std::nullopt;
    Load();
}

void PlaceholderBanner::Load() {
    _isDestroyed = false;
    Runtime::Current().Post([this] {
        _hasUnseenAd = true;
        OnLoaded.Raise(PlaceholderInfo(_adUnitId, cFormat));
        ReportImpression();
    });
}

void PlaceholderBanner::Show() {
    // Removes the view of an earlier Show, which would otherwise stay on screen beside the new
    // one.
    Hide();
    if (_isDestroyed) Load();
    _view = BuildBannerPlaceholder(_background);
    _resized = Screen::Current().OnResized.Subscribe([this] { Place(); });
    Place();
    _view->Tasks().Start(RefreshAsync());
    Runtime::Current().Post([this] { ReportImpression(); });
}

void PlaceholderBanner::Hide() {
    _resized.Reset();
    // The member is emptied before the view dies, so a posted ReportImpression finds no view.
    // Hiding a hidden banner does nothing.
    if (const auto view = std::exchange(_view, nullptr)) {
        view->SetActive(false);
        view->Destroy();
    }
}

void PlaceholderBanner::Destroy() {
    Hide();
    _isDestroyed = true;
    _hasUnseenAd = false;
}

void PlaceholderBanner::SetExtraParameter(const std::string& key, const std::string& value) {
    // Other keys are ignored. A value that does not start with a number makes std::stod throw.
    if (key == "ad_refresh_seconds") _refreshPeriod = Seconds(std::stod(value));
}

void PlaceholderBanner::SetCustomData(const std::string& customData) {
    cLog.Debug("custom data {0}", customData);
}

void PlaceholderBanner::Place() {
    const AdsDisplay display = _sdk.Display();
    const Vec2 window = display.safeArea / display.density;
    const float width = _lift ? std::min(window.x, static_cast<float>(display.BannerWidth())) : window.x;
    Transform& transform = _view->GetTransform();
    // The scale turns points into pixels, so the size below is in points but the position in
    // pixels: a lift of 70 at density 2 is 140. The pivot makes that position the middle of the
    // bottom edge.
    transform.SetScale(display.density);
    transform.SetPivot({0.5f, 0});
    transform.SetSize({width, display.BannerHeight()});
    transform.SetPosition({display.safeArea.x / 2, _lift.value_or(0) * display.density});
}

void PlaceholderBanner::ReportImpression() {
    // The view is tested first, so an ad that lands while hidden keeps its mark for the next Show.
    // Taking the mark lets each load pay once at most.
    if (_view && std::exchange(_hasUnseenAd, false))
        OnRevenuePaid.Raise(PlaceholderInfo(_adUnitId, cFormat, _placement));
}

Task<> PlaceholderBanner::RefreshAsync() {
    // Switch and period are read once a turn, so a change made during a wait counts only after
    // that wait's load.
    while (_refreshes && _refreshPeriod > 0s) {
        co_await DelayUnscaled(_refreshPeriod);
        Load();
    }
}

}  // namespace Platform
