// Adapts a scene's main canvas to a phone or a tablet, and to the ad banner.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasScaler;
}

namespace Tindra {

class CanvasResizableContainer;

enum class DeviceType { Unknown = 0, Tablet = 1, Phone = 2 };

// Beside the canvas's scaler.
class UITindraCanvasController final : public Engine::Component {
public:
    static constexpr float TabletDiagonalInches = 5.5f;
    static constexpr float TabletAspectRatio = 1.7f;

    struct Settings {
        bool enableTabletAdaptation = true;
        Engine::Handle<CanvasResizableContainer> resizableContainer;
    };

    // The one made last; null in a scene without one.
    static UITindraCanvasController* Instance();

    // Decided once, by the first controller of the process.
    static DeviceType CurrentDeviceType();
    static DeviceType GetDeviceType();
    static float DeviceDiagonalSizeInInches();

    // Both do nothing without an instance. This one makes the rectangle as wide as the reference.
    static void UpdateHorizontalSize(Engine::Transform& rect);
    static void SyncRefResolutionWithPopupCanvas();
    // How much of the canvas's bottom the ad banner covers now; 0 without an instance.
    static float BannerHeight();

    explicit UITindraCanvasController(Settings settings) : _settings(std::move(settings)) {}

    float ReferenceWidth() const;

private:
    void OnCreate() override;
    void FollowBanner();
    Engine::CanvasScaler& Scaler() const;

    Settings _settings;
};

}  // namespace Tindra
