/*
 * Fades the announcement in and then empties its dial from full to nothing, with the seconds left
 * written inside.
 */
#include "game/colouring/offers/ad_break_item.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tindra {

using namespace Engine;

void AdBreakItem::Show(Seconds showTime, Seconds progressTime) {
    const auto showLeft = [this, progressTime](float share) {
        _refs.progressImage.SetFillAmount(share);
        // Rounds up: a share of 0.5 of 5 s is 2.5 and shows 3. The last moment shows 1, not 0.
        const int seconds = static_cast<int>(std::ceil(share * progressTime.count()));
        _refs.timer.SetText(std::to_string(std::max(seconds, 1)));
    };
    // Stops an earlier countdown and resets alpha to 0 for the fade.
    Clear();
    showLeft(1);
    GetObject().SetActive(true);
    _sequence = Sequence::Create(*this)
                    .Chain(Tween::Alpha(_refs.canvasGroup, 1, {showTime, Ease::Linear}))
                    .Chain(Tween::Custom(*this, 1.0f, 0.0f, {progressTime, Ease::Linear}, showLeft));
}

void AdBreakItem::Clear() {
    _sequence.Stop();
    GetObject().SetActive(false);
    _refs.canvasGroup.SetAlpha(0);
}

}  // namespace Tindra
