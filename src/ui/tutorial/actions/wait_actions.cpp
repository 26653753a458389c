/*
 * Holds a tutorial up until time has passed, a tap has come or the main camera has changed. A tap
 * on a button arrives as an event, whereas a tap anywhere and the camera are polled, the camera
 * against a value noted when the action starts. The token goes into each wait, so that it can be
 * cancelled.
 */
#include "ui/tutorial/actions/wait_actions.h"

#include "engine/input/input.h"
#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "ui/elements/ui_button.h"
#include "ui/tutorial/tutorial_targets.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"WaitForTapOnButtonAction"};

bool AreApproximatelyEqual(float a, float b) {
    constexpr float cRelativeTolerance = 1e-6f;
    // Keeps the bound above zero. With a and b both 0 the relative part is 0, and 0 < 0 would call
    // them different.
    constexpr float cLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    // The bound grows with the larger value: at 5 it is about 0.000005, so 5 and 5.00001 count as
    // different.
    return std::abs(a - b) <
           std::max(cRelativeTolerance * std::max(std::abs(a), std::abs(b)), cLeastTolerance);
}

}  // namespace

Task<> WaitForSecondsAction::RunActionAsync(CancellationToken token) {
    return Delay(Seconds(_config.Delay), token);
}

Task<> WaitForTapAnywhereAction::RunActionAsync(CancellationToken token) {
    // A release in this frame may be the very tap that ended the wait before.
    co_await NextFrame(token);
    co_await WaitUntil([] { return Runtime::Current().Get<Input>().WasPointerReleased(); }, token);
}

Task<> WaitForTapOnButtonAction::RunActionAsync(CancellationToken token) {
    const Object* target = FindTarget(_idService, _config.IdAsset.Id, cLog);
    if (!target) return {};
    // The engine's own Button is preferred, and a UIButton is looked for only if there is none.
    if (const auto* button = target->FindInChildren<Button>()) return WaitFor(button->OnClick, token);
    if (const auto* button = target->FindInChildren<UIButton>()) return WaitFor(button->OnClick, token);
    return {};
}

Task<> WaitForCameraZoomAction::RunActionAsync(CancellationToken token) {
    const Handle camera = Camera::Main();
    if (!camera) return {};
    const float size = camera->OrthographicSize();
    // The lambda keeps its own copy of the handle, and a camera that is gone ends the wait instead
    // of being read. Zooming in and out both count.
    return WaitUntil([=] { return !camera || !AreApproximatelyEqual(camera->OrthographicSize(), size); },
                     token);
}

Task<> WaitForCameraSwipeAction::RunActionAsync(CancellationToken token) {
    const Handle camera = Camera::Main();
    if (!camera) return {};
    const Vec2 position = camera->GetTransform().Position();
    // Whatever moves the camera ends this wait, not only the player's swipe.
    return WaitUntil([=] { return !camera || camera->GetTransform().Position() != position; }, token);
}

}  // namespace Orvane
