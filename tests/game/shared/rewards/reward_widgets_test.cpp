/*
 * Four widgets are tested in the scene that RewardsFixture builds: a running counter, a reward
 * tooltip, a timed notice and an overlay that copies a gradient. The tests find objects by name,
 * step the time to the middle or past the end of an animation, and then read texts, rectangles,
 * opacity or pixels. The constructor opens the scene, so each test can use the named objects from
 * its first line.
 */
#include <gmock/gmock.h>

#include "game/shared/consumables/ui_auto_color_widget.h"
#include "game/shared/rewards/ui_reward_tooltip.h"
#include "game/shared/widgets/background_overlay_mask_gradient.h"
#include "game/shared/widgets/shading_database.h"
#include "rewards_fixture.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Testing;

class RewardWidgetsTest : public RewardsFixture {
protected:
    RewardWidgetsTest() { OpenScene(); }

    Rect RectOf(std::string_view name) const { return Named(name).GetTransform().WorldRect(); }
    // The inset counts inwards from the anchored edge, so a negative one pushes the chest out over
    // it.
    Object& Chest(std::string name, Anchor anchor, float inset) const {
        auto& chest = IconButton(Named("Content"), std::move(name), "gift");
        return Pin(chest, anchor, {inset, 0}).GetObject();
    }
};

TEST_F(RewardWidgetsTest, ACounterRunsToItsCountAndEndsThereWhenSwitchedOff) {
    auto& hints = Named("Hint counter").Get<UIConsumableBase>();
    auto& wands = Named("Wand counter").Get<UIConsumableBase>();
    // The values sit on the borders: 99 is written in full, 100 and 9999 shorten to 99+, and 10000
    // becomes the infinity sign.
    for (const auto& [value, label] :
         {std::pair{0, "0"}, {99, "99"}, {100, "99+"}, {9999, "99+"}, {10000, "<size=22><b>∞</b></size>"}}) {
        EXPECT_EQ(hints.GetLabelForValue(value), label);
    }
    // Zero reads differently by kind: the hint counter shows 0, the wand counter AD.
    EXPECT_EQ(TextOf("Wand counter"), wands.GetLabelForValue(0));
    EXPECT_EQ(TextOf("Wand counter"), "<size=12>AD</size>");

    hints.UpdateValueTo(3);
    EXPECT_EQ(TextOf("Hint counter"), "3");
    hints.UpdateValueTo(8);
    // Caught midway: on the run from 3 to 8 the label stands at 5 and the counter is still
    // enlarged.
    Advance(0.15s);
    EXPECT_EQ(TextOf("Hint counter"), "5");
    EXPECT_GT(hints.GetTransform().Scale().x, 1);

    // Switching off must finish the run. Otherwise the counter would come back with the label 5
    // and its enlarged scale.
    hints.GetObject().SetActive(false);
    hints.GetObject().SetActive(true);
    EXPECT_EQ(TextOf("Hint counter"), "8");
    EXPECT_EQ(hints.GetTransform().Scale().x, 1);
}

TEST_F(RewardWidgetsTest, TheTooltipPointsAtItsTargetAndStaysInsideItsLimit) {
    auto& tooltip = BuildRewardTooltip(Named("Consumables")).Get<UIRewardTooltip>();
    // An item with a count of zero gets no visible entry, which the check on Wands below relies
    // on.
    const InventoryItems rewards{ItemConsumable::AsHints(3), ItemConsumable::AsWands(0),
                                 std::make_shared<ItemMatch>(PictureId("plain"), "")};
    const struct {
        const char* name;
        Anchor anchor;
        float inset;
        bool hasTail;
    } targets[] = {{"middle", Anchor::Center, 0, true},
                   {"left", Anchor::Left, 8, true},
                   {"beyond", Anchor::Right, -20, false}};

    for (const auto& target : targets) {
        SCOPED_TRACE(target.name);
        Object& chest = Chest(target.name, target.anchor, target.inset);
        // The second show comes while the first is opening, and so does the hide.
        for (int show = 0; show < 2; ++show) {
            tooltip.Show(rewards, chest, 375, 20);
            StepFrames(2);
            tooltip.Hide();
        }
        // Time for the opening to finish. The bubble must still be there afterwards, so a Hide
        // that falls into the opening has no effect.
        Advance(0.5s);
        SaveShot(std::string("tooltip_") + target.name);

        ASSERT_TRUE(IsShown("Bubble"));
        EXPECT_EQ(GroupState::Of(&Named("Bubble")).alpha, 1);
        EXPECT_EQ(TextOf("Bubble/Hints"), "x3");
        EXPECT_FALSE(Named("Bubble/Wands").IsActive());
        // Heights grow upwards: the lower edge of the bubble lies 20, the last argument of Show,
        // above the top of its target.
        EXPECT_NEAR(RectOf("Bubble").min.y, RectOf(target.name).max.y + 20, 0.5f);
        EXPECT_TRUE(RectOf("Bubble").min.x > -0.5f && RectOf("Bubble").max.x < 379.5f);
        // The tail is lined up with the target even when it stays hidden, as it does for the chest
        // that hangs over the edge.
        EXPECT_NEAR(RectOf("Tail").Center().x, RectOf(target.name).Center().x, 0.5f);
        EXPECT_EQ(IsShown("Tail"), target.hasTail);

        tooltip.Hide();
        Advance(0.2s);
        EXPECT_FALSE(IsShown("Bubble"));
    }
}

TEST_F(RewardWidgetsTest, TheNoticeBeginsAgainWithEachShow) {
    Object& choices = Pin(Row(Named("Content"), "Shadings"), Anchor::Center);
    for (const auto& shading : ShadingDatabaseSO::Instance().shadingsData) {
        Sized(Panel(choices, "Shading", {.corners = Theme::cGap, .sprite = shading.preview}), Vec2(56));
    }
    auto& notice = BuildAutoColorWidget(Named("Content"), 120);

    notice.ShowAsInitial();
    Advance(2s);
    // The second show starts the timing anew. At 4 s the notice is 2 s into its second run and
    // still opaque; 0.7 s later it is gone.
    notice.ShowAsHintConsumable();
    Advance(2s);
    SaveShot("notice_and_shadings");
    EXPECT_EQ(Named("Notice").Get<CanvasGroup>().Alpha(), 1);
    Advance(0.7s);
    EXPECT_FALSE(IsShown("Notice"));
}

TEST_F(RewardWidgetsTest, AnOverlayTakesTheColourOfTheGradientBehindIt) {
    Image& background = Backdrop(Named("Content"), Color::Clear());
    Image& overlay = Dock(WithHeight(Panel(Named("Content"), "Overlay"), 203), Edge::Top);
    auto& gradient = overlay.GetObject().Add<UIBackgroundOverlayMaskGradient>(
        UIBackgroundOverlayMaskGradient::Refs{.backgroundImage = background});
    StepFrames();
    gradient.UpdateGradient();

    const Bitmap shot = Renderer::Current().Screenshot();
    // The overlay fills the top 203 of an 812 high view, so it begins at 609. Rows 810 and 610 lie
    // just inside its two ends, where the gradient reads 255 and 192.
    EXPECT_NEAR(shot.Pixel({10, 810}).r, 255, 3);
    EXPECT_NEAR(shot.Pixel({10, 610}).r, 192, 3);
}

}  // namespace
}  // namespace Tindra
