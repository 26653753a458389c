/*
 * Plays the fade of a pooled cross from its start and gives the cross back to the pool when the
 * fade completes.
 */
#include "game/critterhunt/effects/miss_click_vfx.h"

#include "game/critterhunt/effects/hog_pool_factory.h"
#include "game/critterhunt/view/round_mark.h"

namespace Tindra {

using namespace Engine;

void MissClickVfx::PlayAnimation() {
    // A fade still running would write the alpha alongside the new one.
    _tween.Stop();
    ScaleToScreen(GetTransform());
    _mark.SetAlpha(_fade.startValue);
    _tween = Tween::Custom(*this, _fade.startValue, _fade.endValue, _fade.settings,
                           [this](float alpha) { _mark.SetAlpha(alpha); });
    _tween.OnComplete(*this, [this] { OnCompleteAnimation(); });
}

void MissClickVfx::OnCompleteAnimation() {
    HogPoolFactory::DeSpawn(GetObject());
}

}  // namespace Tindra
