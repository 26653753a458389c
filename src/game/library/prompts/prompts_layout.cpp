/*
 * Builds two popups, the rating and the push prompt, from shared pieces. Each gets a gift, words
 * and buttons, and a view to which the clicks are bound. The rating lays three panels on one stage
 * and hands them to UIRateUsView as canvas groups; the push window has a single set of words and
 * buttons straight in the card.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/library/prompts/prompt_reward.h"
#include "game/library/prompts/push_enable_preview_window.h"
#include "game/library/prompts/ui_rate_us_view.h"
#include "game/library/prompts/ui_star.h"
#include "game/library/widgets/bind_click.h"
#include "game/library/widgets/reward_label.h"
#include "game/shared/views/view_frames.h"
#include "ui/popups/popup_message.h"
#include "ui/popups/popup_parts.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cTileSide = 96;
constexpr float cTileIconSize = 46;
// The rating's three panels fade over each other, so they share one height.
constexpr float cPanelHeight = 216;
constexpr int cStarCount = 5;
constexpr float cStarSize = 50;

// The words take the room that the buttons leave.
Object& AddWords(Object& panel, const std::string& titleKey, const std::string& messageKey = {}) {
    Object& words = Grow(Column(panel, "Words", {.gap = Theme::cSmallGap, .justify = Justify::Center}));
    Heading(words, titleKey);
    // The rating panel passes no message, which leaves the heading alone above the stars.
    if (!messageKey.empty()) Caption(words, messageKey);
    return words;
}

CanvasGroup& BuildPanel(Object& stage, std::string name) {
    // Each panel fills the stage, so the three lie on top of each other; all start hidden, and it
    // is left to the view to show one.
    return Hidden(Stretch(Column(stage, std::move(name), {.gap = Theme::cSmallGap}))).Add<CanvasGroup>();
}

Button& QuietButton(Node parent, std::string name, const std::string& key) {
    return TextButton(parent, std::move(name), key, {.height = Theme::cMinTapSize});
}

UIStarController& BuildStars(Object& parent) {
    // Five stars of 50 with no gap take 250 in width.
    Object& row = Row(parent, "Stars", {.gap = 0, .justify = Justify::Center});
    std::vector<UIStar*> stars;
    for (int number = 1; number <= cStarCount; ++number) {
        Object& star = Sized(row.AddChild(fmt::format("Star {0}", number)), Vec2(cStarSize));
        // The plain star stays as the ground, and a gold one of the same size lies exactly over
        // it. UIStar gets just the gold one's transform, so moving or scaling that leaves the
        // ground alone.
        Pin(Symbol(star, "star", Theme::cLine, cStarSize), Anchor::Center);
        Icon& filled = Pin(Symbol(star, "star", Theme::cGold, cStarSize), Anchor::Center);
        star.Add<Button>();
        stars.push_back(&star.Add<UIStar>(filled.GetTransform()));
    }
    // The pointers run from star 1 to star 5 and do not own the stars, which belong to their
    // objects in the row.
    return row.Add<UIStarController>(std::move(stars));
}

}  // namespace

PromptReward& BuildPromptReward(Object& card, const Orvane::PopupEmblem& emblem) {
    Object& row = Row(card, "Gift", {.justify = Justify::Center});
    Object& noReward = Row(row, "No reward");
    Orvane::AddEmblem(noReward, noReward).Show(emblem);
    Object& tile = Column(row, "Reward",
                          {.width = cTileSide,
                           .height = cTileSide,
                           .gap = 2,
                           .justify = Justify::Center,
                           .color = Theme::cSoftAccent,
                           .corners = Theme::cPopupCorners});
    // The reward and the emblem share the row, and PromptReward::Show leaves one of them on.
    return row.Add<PromptReward>(AddRewardLabel(tile, cTileIconSize), noReward);
}

Object& BuildRateUsView(Object& parent) {
    const PopupParts popup = PopupView(parent);
    // Made before the stage and outside it, so the gift comes first in the card and is not part of
    // the panels that change.
    PromptReward& reward = BuildPromptReward(popup.card, {"heart", Theme::cRose});
    Object& stage = WithHeight(popup.card.AddChild("Stage"), cPanelHeight);

    CanvasGroup& opt = BuildPanel(stage, "Question");
    AddWords(opt.GetObject(), "rate_us_title", "rate_us_message");
    CanvasGroup& stars = BuildPanel(stage, "Rating");
    // AddWords returns its column, so the stars go under the heading in the same centred block.
    UIStarController& row = BuildStars(AddWords(stars.GetObject(), "rate_us_stars_title"));
    CanvasGroup& support = BuildPanel(stage, "Support");
    AddWords(support.GetObject(), "rate_us_support_title", "rate_us_support_message");

    auto& view = popup.root.Add<UIRateUsView>(UIRateUsView::Refs{.optState = opt,
                                                                 .starsState = stars,
                                                                 .supportState = support,
                                                                 .starController = row,
                                                                 .reward = reward});
    // The words went into each panel first, so these buttons follow them in the column. The view
    // has to exist by now, as BindClick takes it.
    BindClick(PrimaryButton(opt, "Begin", "rate_us_begin", {.icon = "star"}), view,
              &UIRateUsView::SetRateState);
    BindClick(QuietButton(opt, "Later", "prompt_later"), view, &UIRateUsView::OnLater);
    BindClick(PrimaryButton(stars, "Rate", "rate_us_send"), view, &UIRateUsView::OnRate);
    BindClick(QuietButton(stars, "Later", "prompt_later"), view, &UIRateUsView::OnLater);
    BindClick(PrimaryButton(support, "Write", "rate_us_write", {.icon = "email"}), view,
              &UIRateUsView::OnWriteToSupport);
    BindClick(QuietButton(support, "Decline", "rate_us_decline"), view, &UIRateUsView::ShareRewardsAndClose);
    return popup.root;
}

Object& BuildPushEnablePreviewWindow(Object& parent) {
    const PopupParts popup = PopupView(parent);
    // The gift is built while the argument is evaluated, so it enters the card before the words
    // and buttons.
    auto& window = popup.root.Add<PushEnablePreviewWindow>(BuildPromptReward(popup.card, {"bell-ring"}));
    AddWords(popup.card, "push_enable_title", "push_enable_message");

    Object& buttons = Column(popup.card, "Buttons",
                             {.padding = Padding(0, Theme::cSmallGap, 0, 0), .gap = Theme::cSmallGap});
    BindClick(PrimaryButton(buttons, "Allow", "push_enable_allow", {.icon = "bell-ring"}), window,
              &PushEnablePreviewWindow::OnAllowPressed);
    BindClick(QuietButton(buttons, "Later", "prompt_later"), window,
              &PushEnablePreviewWindow::OnLaterPressed);
    return popup.root;
}

}  // namespace Tindra
