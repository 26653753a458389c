/*
 * Builds the object trees behind the miss cross, the praise label and the flying bone. The
 * builders make the visible pieces first and add the controlling component to the root after them,
 * because that component keeps references to the pieces. The cross and the label are drawn in the
 * world by their own sorting orders, while the bone is made of plain symbols under a view that its
 * user places. LobAnimation carries the bone from the view's origin to a separate target object.
 */
#include "engine/text/icons.h"
#include "engine/ui/blocks/blocks.h"
#include "game/critterhunt/audio/hog_sounds.h"
#include "game/critterhunt/effects/hog_pool_factory.h"
#include "game/critterhunt/view/round_mark.h"
#include "game/critterhunt/view/world_orders.h"
#include "game/shared/consumables/token_looks.h"
#include "ui/animations/transform_animations.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

constexpr int cCrossPixels = 96;
constexpr float cBoneSize = 46;
// Together about as long as a pet waits before it shows that a bone has found it.
constexpr Seconds cBoneAppearance = 0.12s;
// With the 0.12 s appearance this makes 1.3 s.
constexpr Seconds cBoneFlight = 1.18s;

// A spinning lob, which looks larger at its top.
class LobAnimation final : public UITweenAnimation<Transform, float> {
public:
    // The tween runs from 0 to 1 and stands for progress, not for a position. The goal is held by
    // reference, so it must outlive the animation.
    LobAnimation(Transform& thing, const Transform& goal, Seconds duration)
        : UITweenAnimation(thing, {0, 1, {duration, Ease::InOutSine}}), _goal(goal) {}

private:
    static constexpr float cHeight = 120;
    // Two and a half turns, so the bone lands half a turn from how it started.
    static constexpr float cDegrees = -900;
    static constexpr float cSwell = 0.6f;

    // Progress can't be told from the transform, so the last written value is remembered instead.
    float Read(const Transform&) const override { return _progress; }

    void Write(Transform& thing, float progress) override {
        _progress = progress;
        // A parabola that is 0 at both ends and 1 halfway. At progress 0.25 it is 0.75, which
        // gives a height of 90 and a scale of 1.45.
        const float lift = 4 * progress * (1 - progress);
        // The goal is read anew at each step, so a target that moves in flight bends the path and
        // the bone still ends on it. Both positions are local, so thing and goal need the same
        // parent.
        thing.SetLocalPosition(_goal.LocalPosition() * progress + Vec2(0, cHeight * lift));
        thing.SetRotation(cDegrees * progress);
        thing.SetScale(1 + cSwell * lift);
    }

    const Transform& _goal;
    float _progress = 0;
};

}  // namespace

Object& BuildMissClickVfx(Object& parent) {
    Object& effect = parent.AddChild("Miss");
    auto& mark = effect.Add<RoundMark>(RoundMarkStyle{.radius = 24,
                                                      .color = Theme::cRose,
                                                      .rimWidth = 3,
                                                      .icon = MakeIconSprite("close", cCrossPixels)},
                                       WorldOrders::cEffects);
    // The cubic ease holds the cross visible at first: after half a second the alpha is still
    // 0.875.
    effect.Add<MissClickVfx>(mark, TweenValues<float>{1, 0, {1s, Ease::InCubic}});
    return effect;
}

Object& BuildRewardLabel(Object& parent) {
    Object& item = parent.AddChild("Praise");
    item.Add<Canvas>(WorldOrders::cLabels).SetSpace(DrawSpace::World);
    Object& pill =
        Pin(Pill(item, "Pill", {.padding = Padding(Theme::cCardPadding, 0), .color = Theme::cAccent}),
            Anchor::Center, {0, 56});
    auto& group = pill.Add<CanvasGroup>();
    // Keeps the pill from taking taps meant for what lies under it.
    group.SetBlocksRaycasts(false);
    // The words stay opaque for the 1 s delay and then fade in 0.4 s.
    item.Add<RewardLabelItem>(
        RewardLabelItem::Refs{.label = Label(pill, "Label", Theme::cSubheading, {.color = Theme::cOnColor}),
                              .group = group,
                              .showSettings = {1, 0, {.duration = 0.4s, .startDelay = 1s}}});
    return item;
}

Object& BuildThrowBoneBoosterView(Object& parent) {
    Object& view = parent.AddChild("FlyingBone");
    Transform& target = view.AddChild("Target").GetTransform();
    Object& bone = view.AddChild("Bone");
    // The white one behind keeps it visible over any scenery.
    Pin(Symbol(bone, TokenLooks::cBone.icon, Theme::cCard, cBoneSize), Anchor::Center, {1.5f, -2});
    Pin(Symbol(bone, TokenLooks::cBone.icon, TokenLooks::cBone.color, cBoneSize), Anchor::Center);
    // The animations move the child bone, not the view, so the view's own place and scale stay
    // free for Initialize to set.
    view.Add<ThrowBoneBoosterView>(ThrowBoneBoosterView::Refs{
        .throwTarget = target,
        .showAnimation = view.Add<TransformScaleAnimation>(
            bone.GetTransform(), TweenValues<Vec2>{Vec2(0), Vec2(1), {cBoneAppearance}}),
        .throwAnimation = view.Add<LobAnimation>(bone.GetTransform(), target, cBoneFlight),
        .throwSound = HogSounds::cBone});
    return view;
}

}  // namespace Tindra
