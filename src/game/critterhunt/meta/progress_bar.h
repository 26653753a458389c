// A goal's bar, with its count and the reward at its end.
#pragma once

#include "engine/ui/blocks/controls.h"
#include "game/shared/inventory/inventory_item.h"
#include "ui/animations/progress_animations.h"

namespace Tindra::CritterHunt {

class ProgressBar final : public Engine::Component {
public:
    struct Refs {
        Engine::Slider& slider;
        Engine::Object& pictureReward;
        Engine::Object& consumableReward;
        Engine::Object& wandReward;
        Engine::Object& hintReward;
        Engine::Object& boneReward;
        Engine::Text& consumableCountText;
        Engine::Text& progressText;
        Orvane::TextDigitsAnimation& progressAnimation;
        Orvane::SliderAnimation& sliderAnimation;
    };

    explicit ProgressBar(const Refs& refs) : _refs(refs) {}

    // Anything but a picture or a consumable is logged, and shows no reward.
    void Init(int currentValue, int maxValue, const InventoryItemPtr& reward);
    void SetProgress(int currentValue, int maxValue);
    void PlayAnimation(int current, int max, int target);

private:
    Refs _refs;
};

// A row. The reward lies on the track's colour.
ProgressBar& BuildProgressBar(Engine::Object& parent, const Engine::Color& color,
                              const Engine::Color& trackColor);

}  // namespace Tindra::CritterHunt
