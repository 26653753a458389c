/*
 * Turns finger gestures into events about fragments. A tap first tries the fragment right under
 * the finger and then, if there is none or it is refused, searches a small circle around that
 * point; a long press looks only under the finger. Both map the screen position through the
 * camera, query the collider index on the fragment layer and leave the verdict to
 * ColliderInterestHandler.
 */
#include "game/colouring/field/input_controller.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/input/collider_index.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "game/colouring/easel/fragment_collider.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"InputController"};

constexpr float cRadiusInCm = 0.33f;
constexpr float cInchToCm = 2.54f;
constexpr std::size_t cMostNearbyFragments = 20;
constexpr LayerMask cTargetLayer = 1U << FragmentCollider::cLayer;

}  // namespace

InputController::InputController(Refs refs)
    : _refs(refs), _longTapActivity(BAUserActivityAction::action_long_tap) {}

// Dots per inch times inches: at 254 dpi, 0.33 cm gives 254 * 0.33 / 2.54 = 33 pixels.
float InputController::CmToPixels(float cm) {
    return Screen::Current().Dpi() * cm / cInchToCm;
}

void InputController::OnCreate() {
    Keep(_refs.tapGestureSource.OnFinger.Subscribe(
        [this](const Finger& finger) { HandleInputClick(finger); }));
    Keep(_refs.holdGestureSource.OnFingerDown.Subscribe(
        [this](const Finger& finger) { HandleInputLongAutoClick(finger); }));
}

void InputController::HandleInputClick(const Finger& finger) {
    if (!ColliderInterestHandler || finger.IsOverUi()) return;

    if (const FragmentCollider* hit = FragmentAt(finger.position)) {
        // Returning here ends the tap, so one tap raises at most one paint request.
        if (ColliderInterestHandler(*hit)) return OnColliderPaintRequest.Raise(*hit, finger.position);
        OnColliderPaintRequestRefused.Raise();
    }
    if (const FragmentCollider* near = InterestingFragmentNear(finger.position)) {
        cLog.Debug("InputController.HandleInputClick => Found FragmentCollider with circle check...");
        OnColliderPaintRequest.Raise(*near, finger.position);
    }
}

void InputController::HandleInputLongAutoClick(const Finger& finger) {
    if (GameConfigsAccessor::GetIntConstant("is_long_tap_enabled", 1) == 0) return;
    if (Runtime::Current().Get<Input>().TouchCount() > 1) return;
    if (!ColliderInterestHandler || finger.IsOverUi()) return;

    const FragmentCollider* hit = FragmentAt(finger.position);
    // Only a fragment that a tap would not paint asks for a colour switch.
    if (!hit || ColliderInterestHandler(*hit)) return;
    AnalyticsManager::LeaveBreadcrumb("long_tap");
    _longTapActivity.Send();
    OnColliderColorSwitchRequested.Raise(*hit);
}

const FragmentCollider* InputController::FragmentAt(Vec2 screenPosition) const {
    const Vec2 point = _refs.camera.ScreenToWorld(screenPosition);
    return dynamic_cast<FragmentCollider*>(
        Runtime::Current().Get<ColliderIndex>().OverlapPoint(point, cTargetLayer));
}

// Calls the handler unchecked, so the caller must have made sure that it is set; an empty
// std::function throws.
const FragmentCollider* InputController::InterestingFragmentNear(Vec2 screenPosition) const {
    const Vec2 center = _refs.camera.ScreenToWorld(screenPosition);
    // Mapping a second point one radius to the right turns pixels into world units at the current
    // zoom, so the reach on the glass stays the same.
    const float radius =
        glm::distance(center, _refs.camera.ScreenToWorld(screenPosition + Vec2(CmToPixels(cRadiusInCm), 0)));

    std::array<Collider*, cMostNearbyFragments> buffer{};
    for (Collider* collider :
         Runtime::Current().Get<ColliderIndex>().OverlapCircle(center, radius, buffer, cTargetLayer)) {
        const auto* fragment = dynamic_cast<FragmentCollider*>(collider);
        // The first interesting fragment in the index's order is taken; distances are not
        // compared.
        if (fragment && ColliderInterestHandler(*fragment)) return fragment;
    }
    return nullptr;
}

}  // namespace Tindra
