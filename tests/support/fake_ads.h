// An ads service that draws nothing and does what the test says: `platform.ads`. It answers a frame later.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/ads_sdk.h"

namespace Testing {

// What one format answers, from the next call on.
struct AdScript {
    std::optional<Platform::AdError> loadError;  // no fill
    std::string network = "fake_network";
    // Copied into the info of each event, so two calls of PayRevenue at this value report 0.5 in
    // total.
    double revenue = 0.25;
};

// Serves interstitial and rewarded ads alike, so an interstitial watched to the end raises the
// reward event too. The script is a base, so a test sets its fields directly on the format.
struct FakeFullScreenAds final : Platform::IFullScreenAds, AdScript {
    // Stays leaves the ad up until the test ends it. The other two end it within the same posted
    // answer that displayed it, with or without the reward.
    enum class Viewer { Stays, WatchesToTheEnd, ClosesEarly };

    void Load(const std::string& adUnitId) override;
    void Show(const std::string& adUnitId, const std::string& placement, const std::string& data) override;

    // For a viewer who stays. Watching to the end earns the reward.
    void WatchToTheEnd();
    // Hides the ad without a reward. It throws when none is on screen, so let the frame that
    // answers Show pass first.
    void Close();

    // A show that fails is still listed in shows, and it leaves onScreen as it was.
    std::optional<Platform::AdError> showError;
    Viewer viewer = Viewer::Stays;

    std::vector<std::string> loads;  // ad units
    std::vector<std::string> shows;  // placements
    // From the latest Show only.
    std::string customData;
    std::optional<Platform::AdInfo> onScreen;
};

struct FakeBannerAds final : Platform::IBannerAds, AdScript {
    void CreateAtBottomCenter(const std::string& id) override { Create(id, std::nullopt); }
    void CreateAt(const std::string& id, Engine::Vec2 at) override { Create(id, at); }
    void Load() override;
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }
    // Only hides the banner: its unit, counts and settings stay readable for the test.
    void Destroy() override { isShown = false; }

    void SetPlacement(const std::string& name) override { placement = name; }
    void SetExtraParameter(const std::string& key, const std::string& value) override { extras[key] = value; }
    void SetBackgroundColor(const Engine::Color& color) override { background = color; }
    void SetCustomData(const std::string& data) override { customData = data; }
    void SetAutoRefresh(bool isOn) override { refreshes = isOn; }

    // Both ways to create a banner end here, and no position means bottom centre. It loads at
    // once, so loadCount is 1 after the first creation.
    void Create(const std::string& id, std::optional<Engine::Vec2> at);
    // A banner pays only when the test says so.
    void PayRevenue();

    std::string adUnitId;
    std::optional<Engine::Vec2> position;
    int loadCount = 0;
    // Follows Show and Hide alone, so it can be true for a banner whose load failed.
    bool isShown = false;
    bool refreshes = false;
    // Reported with revenue, while the answer to a load carries no placement.
    std::string placement;
    std::string customData;
    std::map<std::string, std::string> extras;
    std::optional<Engine::Color> background;
};

struct FakeAds final : Platform::IAdsSdk {
    void Initialize() override;
    void SetUserId(const std::string& id) override { userId = id; }
    void SetHasUserConsent(bool has) override { hasConsent = has; }
    void SetMuted(bool is) override { isMuted = is; }

    Platform::AdsConfiguration Configuration() const override { return {.countryCode = "US"}; }
    Platform::AdsDisplay Display() const override { return display; }

    Platform::IBannerAds& Banner() override { return banner; }
    Platform::IFullScreenAds& Interstitial() override { return interstitial; }
    Platform::IFullScreenAds& Rewarded() override { return rewarded; }

    // The same size as the screen of FakeDevice, so the safe area covers it all.
    Platform::AdsDisplay display{.safeArea = {375, 812}};
    FakeBannerAds banner;
    FakeFullScreenAds interstitial;
    FakeFullScreenAds rewarded;

    std::string userId;
    bool hasConsent = false;
    bool isMuted = false;
};

}  // namespace Testing
