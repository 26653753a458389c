// The banner's stand-in. It reports one impression for each load that gets to be seen.
#pragma once

#include <optional>

#include "engine/core/seconds.h"
#include "engine/scene/object.h"
#include "platform/ads_sdk.h"

namespace Platform {

class PlaceholderBanner final : public IBannerAds {
public:
    explicit PlaceholderBanner(const IAdsSdk& sdk) : _sdk(sdk) {}

    void CreateAtBottomCenter(const std::string& adUnitId) override { Create(adUnitId, std::nullopt); }
    void CreateAt(const std::string& adUnitId, Engine::Vec2 position) override { Create(adUnitId, position); }
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    void SetPlacement(const std::string& placement) override { _placement = placement; }
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetBackgroundColor(const Engine::Color& color) override { _background = color; }
    void SetCustomData(const std::string& customData) override;
    void SetAutoRefresh(bool isOn) override { _refreshes = isOn; }

private:
    void Create(const std::string& adUnitId, std::optional<Engine::Vec2> position);
    void Place();
    void ReportImpression();
    Engine::Task<> RefreshAsync();

    const IAdsSdk& _sdk;
    std::string _adUnitId;
    std::string _placement;
    std::optional<float> _lift;  // points above the bottom; none when it spans the bottom edge
    std::optional<Engine::Color> _background;
    bool _refreshes = false;
    Engine::Seconds _refreshPeriod{};
    bool _isDestroyed = false;
    bool _hasUnseenAd = false;
    Engine::Handle<Engine::Object> _view;  // while it is shown
    Engine::Subscription _resized;
};

}  // namespace Platform
