/*
 * Init sets the resting count and picks which reward object is visible; PlayAnimation then moves
 * bar and digits to a new count. A caller that wants a rise calls Init with the old value first
 * and PlayAnimation after it, since SetProgress stops both animations.
 */
#include "game/critterhunt/meta/progress_bar.h"

#include <fmt/format.h>

#include "engine/log/logger.h"
#include "game/shared/inventory/item_match.h"
#include "game/shared/inventory/stackable_item.h"

namespace Tindra::CritterHunt {
namespace {

const Engine::Logger cLog{"ProgressBar"};

// A goal of 0 or less counts as reached, which also avoids dividing by zero: 3 of 12 gives 0.25, 0
// of 0 gives 1.
float Share(int value, int max) {
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 1;
}

}  // namespace

void ProgressBar::Init(int currentValue, int maxValue, const InventoryItemPtr& reward) {
    SetProgress(currentValue, maxValue);
    // A null reward fails both casts, so it hides both reward objects and ends in the error below.
    const bool isPicture = std::dynamic_pointer_cast<ItemMatch>(reward) != nullptr;
    const auto consumable = std::dynamic_pointer_cast<ItemConsumable>(reward);
    _refs.pictureReward.SetActive(isPicture);
    _refs.consumableReward.SetActive(consumable != nullptr);
    if (consumable) {
        _refs.consumableCountText.SetText(std::to_string(consumable->Amount()));
        _refs.wandReward.SetActive(consumable->IsWand());
        _refs.hintReward.SetActive(consumable->IsHint());
        _refs.boneReward.SetActive(consumable->Name() == TokenIds::cBone);
    } else if (!isPicture) {
        cLog.Error("Invalid reward type");
    }
}

void ProgressBar::SetProgress(int currentValue, int maxValue) {
    // Running animations would write over the values set below.
    _refs.sliderAnimation.Stop();
    _refs.progressAnimation.Stop();
    _refs.slider.SetValue(Share(currentValue, maxValue));
    _refs.progressText.SetText(fmt::format("{0} / {1}", currentValue, maxValue));
}

// The start is the given count, not where the bar stands: 2 to 3 of 5 runs from 0.4 to 0.6.
void ProgressBar::PlayAnimation(int current, int max, int target) {
    _refs.sliderAnimation.SetValueRange(Share(current, max), Share(target, max));
    _refs.sliderAnimation.Play();
    _refs.progressAnimation.SetText(max, current, target);
    _refs.progressAnimation.Play();
}

}  // namespace Tindra::CritterHunt
