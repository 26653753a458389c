/*
 * Assembles the popup for won pictures: a glow and confetti behind a card with titles, a stage for
 * the picture and a collect button. The parts are handed by reference to the UICollectSpecialMatch
 * on the root, which drives them from then on. The title has no key here because Show picks one
 * for each request, while the body has a fixed key and is merely switched on or off.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/rewards/ui_collect_special_match.h"
#include "game/shared/ui_kit/boom_confetti.h"
#include "game/shared/ui_kit/ui_center_glow.h"
#include "game/shared/ui_kit/ui_predefined_label.h"
#include "game/shared/views/view_frames.h"
#include "ui/elements/simple_tween_scale_animation.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cTitleGap = 4;
constexpr float cStageHeight = 252;
constexpr float cPrizeSide = 220;
constexpr float cGlowDiameter = 620;

}  // namespace

Object& BuildCollectSpecialMatch(Object& parent) {
    const PopupParts popup = PopupView(parent);
    BuildCenterGlow(popup.root, cGlowDiameter, Theme::cLightAccent);
    BoomConfetti& confetti = BuildConfetti(popup.root);
    // The glow and the confetti joined the root after the card, and would otherwise be drawn over
    // it.
    popup.card.SetAsLastSibling();

    Object& titles = Column(popup.card, "Titles", {.gap = cTitleGap});
    Text& title = Label(titles, "Title", Theme::cHeading);
    Text& body = Label(titles, "Body", Theme::cCaption, {.color = Theme::cMuted});
    body.GetObject().Add<UIPredefinedLabel>(body, "hog_receive_match_body");

    // The prize of 220 sits in the centre of 252, which leaves 16 above and below it.
    Object& stage = WithHeight(popup.card.AddChild("Stage"), cStageHeight);
    Object& prize = Pin(Sized(stage.AddChild("Prize"), Vec2(cPrizeSide)), Anchor::Center);

    auto& collect = PrimaryButton<Orvane::UIButton>(popup.card, "Collect", "button_collect");
    collect.SetAnimation(collect.GetObject().Add<Orvane::SimpleTweenScaleAnimation>());

    // The picture is built inside the prize, so the scale, tilt and alpha set on the prize carry
    // it along.
    popup.root.Add<UICollectSpecialMatch>(
        UICollectSpecialMatch::Refs{.titleText = title,
                                    .bodyText = body,
                                    .prize = prize.Add<CanvasGroup>(),
                                    .matchToCollect = BuildMatchDisplay(prize),
                                    .collectButton = collect,
                                    .confetti = confetti});
    return popup.root;
}

}  // namespace Tindra
