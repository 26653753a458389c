/*
 * Builds the objects for the floating offers and wires their parts into the components that drive
 * them. BuildOffers lays out the permanent part: the rewarded timer, hidden at first, and two
 * empty anchors. BuildAdBreakItem and BuildRewardedTimerMatch each make one widget under a given
 * parent, with its canvas group at alpha 0 so that nothing is seen until the component shows it.
 * Both countdown rings come from the same Dial helper.
 */
#include "game/colouring/offers/offers_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "engine/ui/clip.h"
#include "engine/ui/layout/fitters.h"
#include "game/colouring/offers/ad_break_item.h"
#include "game/colouring/offers/rewarded_timer.h"
#include "game/colouring/offers/ui_rewarded_timer_match.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/inventory/token_ids.h"

namespace Tindra {
namespace {

using namespace Engine;

// The insets apply on every side: in a timer of 64 the ring is 64 - 2 * 3 = 58 across and the disc
// 64 - 2 * 9 = 46, which leaves room for the ring around the disc.
constexpr float cTimerSide = 64;
constexpr float cTimerRingInset = 3;
constexpr float cTimerDiscInset = 9;
constexpr float cRingWidth = 3.5f;
constexpr float cTimerIconSize = 26;
constexpr float cAdMarkSide = 22;
constexpr float cAdMarkIconSize = 16;
constexpr Vec2 cAdMarkOverhang{-4, -4};

// With these sizes the picture's window is square: 80 - 5 - 5 = 70 wide and 100 - 5 - 25 = 70
// high. Change one of them and the others have to follow to keep it so.
constexpr Vec2 cMatchOfferSize{80, 100};
constexpr float cMatchOfferPadding = 5;
constexpr float cCountdownHeight = 25;
constexpr float cPreviewCorners = 11;

constexpr float cAdBreakHeight = 44;
constexpr float cAdBreakDialSide = 30;

constexpr Shadow cFloatingShadow{.color = Theme::cInk.WithAlpha(0.28f), .blur = 12, .offset = {0, -4}};

// Gives the part that fills.
Image& Dial(Node parent, float inset, const Color& track, const Color& fill, FillMethod method) {
    const auto ring = [&](const char* name, const Color& color) -> Image& {
        return Stretch(Panel(parent, name,
                             {.color = color,
                              .corners = Theme::cRound,
                              .fill = {.method = method},
                              .ringWidth = cRingWidth}),
                       inset);
    };
    // The track is built first, so that the fill lies over it. Its reference is dropped, as only
    // the fill changes later.
    ring("Track", track);
    return ring("Fill", fill);
}

// Says that a tap plays an ad.
Object& AdMark(Node parent, Anchor corner, Vec2 inset) {
    Image& mark = Panel(parent, "Ad mark", {.color = Theme::cRose, .corners = Theme::cRound});
    Pin(Sized(mark, Vec2(cAdMarkSide)), corner, inset);
    Pin(Symbol(mark, "play", Theme::cOnColor, cAdMarkIconSize), Anchor::Center);
    return mark.GetObject();
}

// The values follow the field order of RewardedTimerUIData. The two background colours are the
// token's own colour, moved a quarter of the way to the card's colour and a fifth of the way to
// rose.
RewardedTimerUIData TimerLook(const char* token, const TokenLook& look, const char* star,
                              const char* target) {
    return {
        token, Lerp(look.color, Theme::cCard, 0.25f), Lerp(look.color, Theme::cRose, 0.2f), look.icon, star,
        target};
}

RewardedTimer& BuildRewardedTimer(Object& area) {
    // The component sits on this root and switches only the offer beneath it. If it sat on the
    // offer itself, hiding the offer would disable the component, and its OnDisable pauses the
    // timer for good.
    Object& root =
        Pin(Sized(area.AddChild("Rewarded timer"), Vec2(cTimerSide)), Anchor::BottomLeft, Vec2(Theme::cGap));
    Object& offer = Stretch(Panel(root, "Timer offer", {.corners = Theme::cRound, .shadow = cFloatingShadow}))
                        .GetObject();
    // What has elapsed is wiped off the ring.
    Image& elapsed = Dial(offer, cTimerRingInset, Theme::cGreen, Theme::cLine, FillMethod::Clockwise);
    Image& disc = Stretch(Panel(offer, "Disc", {.corners = Theme::cRound}), cTimerDiscInset);
    AdMark(offer, Anchor::BottomRight, cAdMarkOverhang);

    using Stars = FlyingStarsManager;
    // A reward can be offered only if its token is listed in uiData: RewardedTimer::StepLook finds
    // no look for another token, and Activate then shows nothing. A new kind of token therefore
    // needs an entry here.
    return root.Add<RewardedTimer>(RewardedTimer::Refs{
        .fillImage = elapsed,
        .container = Hidden(offer),
        .iconImage = Pin(Symbol(disc, {}, Theme::cOnColor, cTimerIconSize), Anchor::Center),
        .iconBackgroundImage = disc,
        .quantityText = CornerBadge(offer, "Quantity").label,
        .canvasGroup = offer.Add<CanvasGroup>(),
        .uiData = {TimerLook(TokenIds::cHint, TokenLooks::cHint, Stars::FlyingStarRewardedHint,
                             Stars::CoreTargetRewardedHint),
                   TimerLook(TokenIds::cWand, TokenLooks::cWand, Stars::FlyingStarRewardedWand,
                             Stars::CoreTargetRewardedWand)}});
}

}  // namespace

OfferParts BuildOffers(Object& area) {
    return {.rewardedTimer = BuildRewardedTimer(area),
            .adBreakAnchor = Pin(area.AddChild("Ad break anchor"), Anchor::Top, {0, Theme::cGap}),
            .rewardedTimerMatchAnchor = Pin(Sized(area.AddChild("Bonus picture anchor"), cMatchOfferSize),
                                            Anchor::TopLeft, Vec2(Theme::cGap))};
}

Object& BuildAdBreakItem(Object& parent) {
    Object& pill = Pill(parent, "Ad break",
                        {.height = cAdBreakHeight,
                         .padding = Padding(Theme::cCardPadding, 0, Theme::cSmallGap + 1, 0),
                         .gap = Theme::cGap,
                         .color = Theme::cInk});
    Pin(pill, Anchor::Top);
    Label(pill, "Title", Theme::cCounter, {.color = Theme::cOnColor}).SetKey("ad_break_title");
    Object& dial = Sized(pill.AddChild("Dial"), Vec2(cAdBreakDialSide));
    auto& group = pill.Add<CanvasGroup>(0.0f);
    // Lets taps on the pill through to what lies beneath it during the countdown.
    group.SetBlocksRaycasts(false);
    // The ring starts full, and AdBreakItem::Show lowers its fill amount from 1 to 0.
    pill.Add<AdBreakItem>(AdBreakItem::Refs{
        .timer = Stretch(
            Label(dial, "Seconds", Theme::cCounter, {.color = Theme::cOnColor, .align = TextAlign::Center})),
        .canvasGroup = group,
        .progressImage = Dial(dial, 0, Theme::cGlass, Theme::cGold, FillMethod::Anticlockwise)});
    return pill;
}

Object& BuildRewardedTimerMatch(Object& parent) {
    Object& card = Stretch(Panel(parent, "Bonus picture offer",
                                 {.corners = Theme::cCardCorners, .shadow = cFloatingShadow}))
                       .GetObject();
    Image& window = Panel(card, "Window", {.color = Theme::cSoftAccent, .corners = cPreviewCorners});
    // The bottom inset equals the height of the countdown text, which is docked into the strip
    // left free there.
    Stretch(window, {cMatchOfferPadding, cMatchOfferPadding, cMatchOfferPadding, cCountdownHeight});
    // The preview envelops the window, so a picture that is not square sticks out on two sides.
    // The clip cuts that off, with the same corners as the window.
    window.GetObject().Add<Clip>(cPreviewCorners);
    RawImage& preview = PictureBox(window, "Preview", 0);
    Text& countdown =
        Label(card, "Countdown", Theme::cCounter, {.color = Theme::cDeepAccent, .align = TextAlign::Center});

    card.Add<UIRewardedTimerMatch>(UIRewardedTimerMatch::Refs{
        .previewImage = preview,
        .canvasGroup = card.Add<CanvasGroup>(0.0f),
        .countdownText = Dock(WithHeight(countdown, cCountdownHeight), Edge::Bottom),
        .aspectRatioFitter = preview.GetObject().Add<AspectFitter>(1.0f, AspectMode::EnvelopeParent),
        .adsIcon = AdMark(card, Anchor::TopRight, cAdMarkOverhang)});
    return card;
}

}  // namespace Tindra
