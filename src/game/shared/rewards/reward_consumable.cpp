/*
 * Shows a reward's amount on a tile and animates it from a raised, transparent state into place.
 * Hide sets that starting state, so it belongs before each Show.
 */
#include "game/shared/rewards/reward_consumable.h"

#include <fmt/format.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr int cMostShown = 9999;
constexpr Vec2 cRaised{0, 50};
constexpr Seconds cStagger = 0.2s;
constexpr Seconds cDrop = 0.5s;

}  // namespace

void RewardConsumable::SetAmount(int amount) {
    // 9999 still reads "x9999", and 10000 is the first amount shown as infinity.
    _refs.labelAmount.SetText(amount > cMostShown ? "<size=24><b>∞</b></size>" : fmt::format("x{0}", amount));
}

void RewardConsumable::Show(int positionQueue) {
    // Place 0 starts at once, while place 3 starts after 0.6 s and lands at 1.1 s.
    const Seconds start = cStagger * positionQueue;
    _sequence.Stop();
    _sequence = Sequence::Create(*this)
                    .Insert(start, Tween::AnchoredPosition(_refs.handler, Vec2(0), {cDrop, Ease::OutBounce}))
                    .Insert(start, Tween::Alpha(_refs.content, 1, {cDrop, Ease::OutSine}));
}

void RewardConsumable::Hide() {
    // Stopped first, or a running drop would go on moving the tile after the reset.
    _sequence.Stop();
    _refs.handler.SetAnchoredPosition(cRaised);
    _refs.content.SetAlpha(0);
}

}  // namespace Tindra
