#include "ui/canvas/ui_tindra_canvas_controller.h"

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "engine/log/logger.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/popup/popups.h"
#include "engine/ui/theme.h"
#include "frame/locator/di.h"
#include "frame/locator/process_wide.h"
#include "platform/device.h"
#include "ui/canvas/canvas_resizable_container.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

const Logger cLog{"UITindraCanvasController"};

struct State {
    Handle<UITindraCanvasController> instance;
    DeviceType deviceType = DeviceType::Unknown;
};

Platform::ScreenFacts ScreenFacts() {
    return Platform::Get<Platform::IDevice>().Screen();
}

}  // namespace

UITindraCanvasController* UITindraCanvasController::Instance() {
    return ProcessWide<State>().instance.Get();
}

DeviceType UITindraCanvasController::CurrentDeviceType() {
    return ProcessWide<State>().deviceType;
}

DeviceType UITindraCanvasController::GetDeviceType() {
    const auto screen = ScreenFacts();
    const float aspect =
        static_cast<float>(std::max(screen.width, screen.height)) / std::min(screen.width, screen.height);
    const float diagonal = DeviceDiagonalSizeInInches();
    cLog.Info("Aspect ratio: {0}(<={1}), diagonal: {2}(>{3})", aspect, TabletAspectRatio, diagonal,
              TabletDiagonalInches);
    return diagonal > TabletDiagonalInches && aspect <= TabletAspectRatio ? DeviceType::Tablet
                                                                          : DeviceType::Phone;
}

float UITindraCanvasController::DeviceDiagonalSizeInInches() {
    const auto screen = ScreenFacts();
    return glm::length(Vec2(screen.width, screen.height) / screen.dpi);
}

void UITindraCanvasController::UpdateHorizontalSize(Transform& rect) {
    if (const auto* controller = Instance())
        rect.SetSizeDelta({controller->ReferenceWidth(), rect.SizeDelta().y});
}

void UITindraCanvasController::SyncRefResolutionWithPopupCanvas() {
    const auto* controller = Instance();
    if (!controller) return;
    auto& scaler = Popups::Current().CanvasObject().Get<CanvasScaler>();
    scaler.SetReferenceResolution(controller->Scaler().ReferenceResolution());
    scaler.SetMatchWidthOrHeight(0);
}

float UITindraCanvasController::BannerHeight() {
    const auto* controller = Instance();
    if (!controller || !controller->_settings.resizableContainer) return 0;
    return controller->_settings.resizableContainer->GetTransform().OffsetMin().y;
}

float UITindraCanvasController::ReferenceWidth() const {
    return Scaler().ReferenceResolution().x;
}

void UITindraCanvasController::OnCreate() {
    FollowBanner();

    State& state = ProcessWide<State>();
    if (state.deviceType == DeviceType::Unknown) {
        state.deviceType = GetDeviceType();
        cLog.Warn("Current device type tracked as {0}",
                  state.deviceType == DeviceType::Tablet ? "Tablet" : "Phone");
    }
    const bool adapts = _settings.enableTabletAdaptation && state.deviceType == DeviceType::Tablet;
    Scaler().SetReferenceResolution(adapts ? Theme::cTabletCanvas : Theme::cPhoneCanvas);
    state.instance = this;
}

void UITindraCanvasController::FollowBanner() {
    const auto* ads = DI::TryGet<IAdvertisementManager>();
    if (!ads || !_settings.resizableContainer) return;
    _settings.resizableContainer->Init();
    Keep(ads->OnBannerVisibilityChanged.Subscribe(
        [container = _settings.resizableContainer](bool isVisible, float share) {
            if (container) container->OnBannerVisibilityChanged(isVisible, share);
        }));
}

CanvasScaler& UITindraCanvasController::Scaler() const {
    return GetObject().Get<CanvasScaler>();
}

}  // namespace Tindra
