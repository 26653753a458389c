/*
 * Prepares a bone under a parent and throws it at a point of the screen. Initialize comes first,
 * since it resets what an earlier use of the pooled view left behind, and MoveTo then sets the
 * target and starts the flight.
 */
#include "game/critterhunt/effects/throw_bone_booster_view.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/critterhunt/audio/ui_sounds.h"

namespace Tindra {

using namespace Engine;

Task<> ThrowBoneBoosterView::Initialize(Object& parent, bool withAnimation) {
    GetObject().SetParent(parent);
    GetObject().SetAsFirstSibling();
    GetTransform().SetLocalPosition({0, 0});
    GetTransform().SetScale(1);
    _refs.throwAnimation.ResetAnimation();
    return withAnimation ? _refs.showAnimation.PlayAsync(DestroyToken()) : Task<>();
}

Task<> ThrowBoneBoosterView::MoveTo(Vec2 endPosition, CancellationToken token) {
    _refs.throwTarget.SetPosition(endPosition);
    const Camera* camera = Camera::Main();
    // Without a camera this also clears an earlier aim, and the target stays at the given screen
    // point.
    _aimInWorld = camera ? std::optional(camera->ScreenToWorld(endPosition)) : std::nullopt;
    PlaySound2D(_refs.throwSound);
    return _refs.throwAnimation.PlayAsync(token);
}

void ThrowBoneBoosterView::OnUpdate() {
    const Camera* camera = Camera::Main();
    // The throw animation reads the target as it runs, so moving it here steers a bone in flight.
    if (camera && _aimInWorld) _refs.throwTarget.SetPosition(camera->WorldToScreen(*_aimInWorld));
}

}  // namespace Tindra
