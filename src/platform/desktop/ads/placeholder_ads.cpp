/*
 * Answers the ads interface on a desktop without any network. Initialize reports back on a later
 * turn of the frame loop, the user id, consent and mute calls only write a debug line, and Display
 * works out the banner measures from the current window.
 */
#include "platform/desktop/ads/placeholder_ads.h"

#include "engine/log/logger.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/device.h"

namespace Platform {
namespace {

using namespace Engine;

const Logger cLog{"PlaceholderAds"};

constexpr float cPointsPerInch = 160;
// In points. A tablet's banner would take a fifth of a lower window.
constexpr float cLeastTabletHeight = 600;
// The code that ISO 3166 leaves free, and that stands for an unknown country.
constexpr const char* cUnknownCountry = "ZZ";

}  // namespace

void PlaceholderAds::Initialize() {
    cLog.Info("No ad network is connected: ads are placeholders");
    // Posted, not raised here, so a caller that subscribes right after this call still hears it.
    Runtime::Current().Post([this] { OnInitialized.Raise(Configuration()); });
}

void PlaceholderAds::SetUserId(const std::string&) {
    cLog.Debug("user id ignored");
}

void PlaceholderAds::SetHasUserConsent(bool hasConsent) {
    cLog.Debug("consent {0}", hasConsent);
}

void PlaceholderAds::SetMuted(bool isMuted) {
    cLog.Debug("muted {0}; placeholders have no sound", isMuted);
}

AdsConfiguration PlaceholderAds::Configuration() const {
    const std::string& country = Get<IDevice>().Facts().country;
    return {.countryCode = country.empty() ? cUnknownCountry : country};
}

AdsDisplay PlaceholderAds::Display() const {
    const Screen& screen = Screen::Current();
    const float density = screen.Dpi() / cPointsPerInch;
    // The limit is in points and the window in pixels: at 160 dpi the density is 1 and 600 pixels
    // are enough, at 320 dpi it is 2 and takes 1200.
    const bool isHighEnough = static_cast<float>(screen.Size().y) >= cLeastTabletHeight * density;
    // The safe area is the whole window, and the bottom inset keeps its default of 0.
    return {.isTablet = CanvasScaler::IsTabletWindow() && isHighEnough,
            .density = density,
            .safeArea = screen.Size()};
}

}  // namespace Platform
