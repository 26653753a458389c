/*
 * Assembles the reward tooltip: a layer that stays active and carries the component, and inside it
 * the content that Show and Hide switch on and off. The bubble is a row with hints, wands and a
 * picture icon, and the tail hangs on its edge. Pivots and anchors matter here, because PointAt
 * computes with them and flips the bubble's vertical pivot.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/rewards/ui_reward_tooltip.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cBubbleHeight = 48;
constexpr float cIconSize = 26;
constexpr float cIconGap = 2;
// Wider than its point, which so keeps clear of the bubble's corners.
constexpr Vec2 cTailSize{32, 0};
// Turned by 45 degrees, a side of 13 spans about 18.4, so the point has nearly 7 to spare on
// either side of a tail 32 wide.
constexpr float cPointSide = 13;

UIRewardTooltip::Amount BuildAmount(Object& bubble, std::string name, const TokenLook& look) {
    Object& row = Row(bubble, std::move(name), {.gap = cIconGap});
    Symbol(row, look.icon, look.color, cIconSize);
    // The whole row is passed as the icon, so switching that off hides the count as well.
    return {row, Label(row, "Count", Theme::cStrong)};
}

Transform& BuildTail(Object& bubble) {
    // Anchored to the bubble's left, so PointAt can compare the tail's x directly with the
    // bubble's width.
    Object& tail = Pin(Sized(bubble.AddChild("Tail"), cTailSize), Anchor::BottomLeft);
    // With no height and a centred pivot, the tail lies right on the bubble's edge, and half of
    // the turned square shows beyond it on whichever side it is placed.
    tail.GetTransform().SetPivot({0.5f, 0.5f});
    Image& point = Panel(tail, "Point", {.color = Theme::cCard, .corners = cIconGap});
    Pin(Sized(point, Vec2(cPointSide)), Anchor::Center).GetTransform().SetRotation(45);
    return tail.GetTransform();
}

}  // namespace

Object& BuildRewardTooltip(Object& parent) {
    Object& root = Layer(parent, "Reward tooltip");
    Object& content = Hidden(Layer(root, "Content"));
    auto& group = content.Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);

    Object& bubble = Row(content, "Bubble",
                         {.height = cBubbleHeight,
                          .padding = Padding(Theme::cCardPadding, 0),
                          .color = Theme::cCard,
                          .corners = Theme::cGap,
                          .shadow = Theme::cDeepShadow});
    // Its place counts from the parent's left edge, and it grows out of its tail's side.
    Pin(bubble, Anchor::BottomLeft).GetTransform().SetPivot({0.5f, 0});

    root.Add<UIRewardTooltip>(UIRewardTooltip::Refs{
        .hints = BuildAmount(bubble, "Hints", TokenLooks::cHint),
        .wands = BuildAmount(bubble, "Wands", TokenLooks::cWand),
        .matchRewardIcon =
            Symbol(bubble, TokenLooks::cPicture.icon, TokenLooks::cPicture.color, cIconSize).GetObject(),
        .content = content,
        .tooltip = bubble.GetTransform(),
        .canvasGroup = group,
        .tail = BuildTail(bubble)});
    return root;
}

}  // namespace Tindra
