/*
 * Builds the row that ProgressBar drives: a bar with the count on top of it, then one pill for a
 * picture reward and one for a consumable. Everything that ProgressBar switches or animates is
 * created here and handed over by reference, so these objects must live as long as the component.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/critterhunt/meta/progress_bar.h"
#include "game/shared/consumables/token_looks.h"

namespace Tindra::CritterHunt {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr float cBarHeight = 22;
constexpr float cRewardHeight = 32;
constexpr float cRewardIconSize = 20;
// The way back from a level is still fading out during the delay.
const TweenSettings cFilling{.duration = 1.2s, .ease = Ease::InOutSine, .startDelay = 1s};

// Returns the icon's object rather than the symbol, because ProgressBar shows and hides whole
// objects.
Object& RewardIcon(Object& pill, std::string name, const TokenLook& look) {
    Object& icon = Symbol(pill, look.icon, look.color, cRewardIconSize).GetObject();
    icon.SetName(std::move(name));
    return icon;
}

}  // namespace

ProgressBar& BuildProgressBar(Object& parent, const Color& color, const Color& trackColor) {
    Object& row = Row(parent, "Progress", {.gap = Theme::cSmallGap});
    // The namespace is needed: in CritterHunt the bare name means the component class, not the
    // engine's widget.
    Slider& slider = Grow(
        Engine::ProgressBar(row, "Bar", {.height = cBarHeight, .color = color, .trackColor = trackColor}));
    Text& count = Pin(Label(slider, "Count", Theme::cCounter, {.align = TextAlign::Center}), Anchor::Center);

    const BoxOptions pill{.height = cRewardHeight, .color = trackColor, .shadow = Shadow{}};
    // Both pills start hidden, and ProgressBar::Init reveals the one that fits the reward.
    Object& picture = Hidden(Pill(row, "Picture reward", pill));
    RewardIcon(picture, "Picture", TokenLooks::cPicture);
    Object& consumable = Hidden(Pill(row, "Consumable reward", pill));

    // Bar and digits share these settings, so the number and the filling start and end together.
    const TweenValues<float> filling{.settings = cFilling};
    // The initializers run in the order written, so the three icons are added to the pill before
    // the amount. At most one icon is meant to show beside it, which ProgressBar::Init decides.
    return row.Add<ProgressBar>(ProgressBar::Refs{
        .slider = slider,
        .pictureReward = picture,
        .consumableReward = consumable,
        .wandReward = RewardIcon(consumable, "Wand", TokenLooks::cWand),
        .hintReward = RewardIcon(consumable, "Hint", TokenLooks::cHint),
        .boneReward = RewardIcon(consumable, "Bone", TokenLooks::cBone),
        .consumableCountText = Label(consumable, "Amount", Theme::cCounter),
        .progressText = count,
        .progressAnimation =
            row.Add<TextDigitsAnimation>(count, filling, DigitsFormat{.ceilToInteger = true}),
        .sliderAnimation = row.Add<SliderAnimation>(slider, filling)});
}

}  // namespace Tindra::CritterHunt
