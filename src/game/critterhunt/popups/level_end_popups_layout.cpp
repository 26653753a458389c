/*
 * Builds the two popups that can end a level, each as a frame with its content, animations, sounds
 * and analytics. The popup components get references to the parts they drive. The win popup has no
 * buttons and grows its card by its own scale animations, while the lose popup uses the common
 * popup animations and reports its two buttons.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/critterhunt/audio/hog_sounds.h"
#include "game/critterhunt/audio/ui_sounds.h"
#include "game/critterhunt/popups/lose_popup.h"
#include "game/critterhunt/popups/medal.h"
#include "game/critterhunt/popups/win_popup.h"
#include "game/shared/ui_kit/ui_center_glow.h"
#include "ui/analytics/popup_event_senders.h"
#include "ui/animations/transform_animations.h"
#include "ui/elements/element_animations.h"
#include "ui/elements/ui_root.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

// Above the HUD, which a restart makes anew.
constexpr int cSortOrder = 2000;

// As analytics know them.
constexpr int cWinPopupId = 6001;
constexpr int cLosePopupId = 6002;
// Button ids are told apart within a popup, as they are sent together with the popup's own id.
constexpr int cReviveButtonId = 0;
constexpr int cRestartButtonId = 1;

// Opening plays two sounds, the common one and the popup's own jingle; closing plays just the
// common one.
void AddSounds(UIPopup& popup, const SoundEvent& jingle) {
    popup.GetObject().Add<PopupSound>(popup, PopupSound::Sounds{HogSounds::cPopupOpen, jingle},
                                      PopupSound::Sounds{HogSounds::cPopupClose});
}

}  // namespace

Object& BuildWinPopup(Object& parent) {
    // The card is clear, so the medal and the texts seem to lie straight on the dimmer. That is
    // why the dimmer is made strong and the texts use the colour meant for coloured ground.
    const PopupParts popup =
        PopupFrame(parent, "WinPopup", {.align = Align::Center, .color = Color::Clear(), .shadow = Shadow{}});
    popup.dimmer.SetColor(Theme::cDeepAccent.WithAlpha(0.78f));

    Object& stage = Sized(popup.card.AddChild("Stage"), Vec2(190));
    // The glow is larger than the 190 stage and spreads past it without making the card any
    // larger, while the medal at 132 leaves a rim of glow around it.
    BuildCenterGlow(stage, 330);
    Pin(Medal(stage, "paw", Theme::cAccent, Theme::cCard, 132), Anchor::Center);
    Heading(popup.card, "hog_win_title", {.color = Theme::cOnColor, .size = 32});
    Body(popup.card, "hog_win_message", {.color = Theme::cOnColor});

    Transform& card = popup.card.GetTransform();
    // The root's fade and the card's scaling are separate animations. Starting at 0 keeps the card
    // out of sight until PlayPostShowAnimation grows it; otherwise it would appear at full size
    // and then jump back.
    card.SetScale(0);
    AddFadeAnimations(popup.root);
    popup.root.Add<SortableUIUnit>(cSortOrder);
    AddSounds(popup.root.Add<WinPopup>(
                  WinPopup::Refs{.postShowAnimation = popup.card.Add<TransformScaleAnimation>(
                                     card, TweenValues<Vec2>{Vec2(0), Vec2(1), {0.45s, Ease::OutBack}}),
                                 .preHideAnimation = popup.card.Add<TransformScaleAnimation>(
                                     card, TweenValues<Vec2>{Vec2(1), Vec2(0), {0.25s, Ease::InBack}}),
                                 .confetti = BuildConfetti(popup.root)}),
              HogSounds::cWin);
    popup.root.Add<PopupEventSender>(popup.root.Add<PopupAnalyticId>(cWinPopupId, "hog_win"));
    return popup.root;
}

Object& BuildLosePopup(Object& parent) {
    const PopupParts popup = PopupFrame(parent, "LosePopup");
    Heading(popup.card, "hog_lose_title");
    Caption(popup.card, "hog_lose_message");
    // The disc is the card's colour with 13% of the rose mixed in, so the rose icon stands out on
    // a pale ground of its own hue.
    Medal(Row(popup.card, "Picture", {.padding = Padding(0, Theme::cSmallGap), .justify = Justify::Center}),
          "heart-broken", Theme::cRose, Lerp(Theme::cCard, Theme::cRose, 0.13f), 104);

    // The text is left empty because LosePopup::Initialize chooses its key, depending on whether
    // the player has to watch an ad.
    auto& revive = PrimaryButton<UIButton>(popup.card, "Revive", "", {.icon = "play-circle"});
    auto& restart = SecondaryButton<UIButton>(popup.card, "Restart", "hog_lose_restart");
    for (UIButton* button : {&revive, &restart})
        button->GetObject().Add<UIButtonSound>(*button, HogSounds::cButton);

    AddPopupAnimations(popup);
    popup.root.Add<SortableUIUnit>(cSortOrder);
    // The revive button must contain a Text and an Icon: both are looked up here and used without
    // a check.
    AddSounds(popup.root.Add<LosePopup>(
                  LosePopup::Refs{.restartButton = restart,
                                  .watchButton = revive,
                                  .reviveText = *revive.GetObject().FindInChildren<Text>(),
                                  .watchIcon = revive.GetObject().FindInChildren<Icon>()->GetObject(),
                                  .reviveButtonKey = "hog_lose_revive",
                                  .reviveButtonSkipAdsKey = "hog_lose_revive_free"}),
              HogSounds::cLose);

    // The popup and both buttons report through this one id, which ties a click to its popup.
    auto& analytics = popup.root.Add<PopupAnalyticId>(cLosePopupId, "hog_lose");
    popup.root.Add<PopupEventSender>(analytics);
    popup.root.Add<PopupButtonEventSender>(analytics, cReviveButtonId, revive);
    popup.root.Add<PopupButtonEventSender>(analytics, cRestartButtonId, restart);
    return popup.root;
}

}  // namespace Tindra
