/*
 * Builds the scene objects for the two sorts of placeholder: a banner canvas, and a full-screen
 * popup with its buttons and view component. Both start from an overlay object that survives scene
 * changes, and share the badge that marks them as ads. The full-screen builder picks a card by
 * kind and hands the parts that change later to the view, which this code only constructs.
 */
#include "platform/desktop/ads/placeholder_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "engine/ui/canvas.h"

namespace Platform {
namespace {

using namespace Engine;

// The full-screen ad sorts 1,000 above the banner, so the two never tie when both are up.
constexpr int cBannerSortOrder = 40'000;
constexpr int cFullScreenSortOrder = 41'000;

constexpr float cDiscSize = 112;
constexpr float cRingWidth = 8;
constexpr float cDiscIconSize = 56;
constexpr float cCountdownTextSize = 40;
constexpr float cMargin = 16;

Object& CreateOverlay(std::string name) {
    Object& overlay = Object::Create(std::move(name));
    overlay.KeepAcrossScenes();
    return overlay;
}

Object& AdBadge(Node parent, const Color& color) {
    const auto badge = Badge(parent, "Badge", color);
    badge.label.SetKey("ad_badge");
    return badge.root;
}

// Hugs its content at a fixed cDiscSize square; the round corners make that square a circle.
Image& Disc(Node parent, std::string name, const Color& color) {
    return Hug(
        Sized(Panel(parent, std::move(name), {.color = color, .corners = Theme::cRound}), Vec2(cDiscSize)));
}

void BuildInterstitialCard(Object& card) {
    Pin(Symbol(Disc(card, "Disc", Theme::cSoftAccent), "bullhorn", Theme::cAccent, cDiscIconSize),
        Anchor::Center);
    Heading(card, "ad_interstitial_title");
}

// Returns the four parts of the countdown: the ring, the number, the mark and the hint. The ring
// and the mark are stretched over the same disc, so they follow its size.
FullScreenAdView::Countdown BuildRewardedCard(Object& card) {
    Image& disc = Disc(card, "Disc", Theme::cSoftAccent);
    Image& ring = Stretch(Panel(disc, "Ring",
                                {.color = Theme::cAccent,
                                 .corners = Theme::cRound,
                                 .fill = {.method = FillMethod::Clockwise},
                                 .ringWidth = cRingWidth}));
    Text& seconds =
        Pin(Label(disc, "Seconds", Theme::cStrong, {.color = Theme::cDeepAccent, .size = cCountdownTextSize}),
            Anchor::Center);
    // Starts hidden and is created after the ring and the number, as a full disc that can take
    // their place.
    Image& mark = Hidden(Stretch(Panel(disc, "Earned", {.color = Theme::cGreen, .corners = Theme::cRound})));
    Pin(Symbol(mark, "check", Theme::cOnColor, cDiscIconSize), Anchor::Center);

    Heading(card, "ad_rewarded_title");
    Text& hint = Label(card, "Hint");
    // The hint starts with the pending text; it is returned so that the text can change once the
    // reward is earned.
    hint.SetKey("ad_reward_pending");
    return {ring, seconds, mark.GetObject(), hint};
}

}  // namespace

Object& BuildBannerPlaceholder(const std::optional<Color>& background) {
    Object& banner = CreateOverlay("BannerAd");
    banner.Add<Canvas>(cBannerSortOrder);
    // Without a colour of the caller's own, the banner takes the theme's page colour.
    Backdrop(banner, background.value_or(Theme::cPage));
    Dock(Divider(banner), Edge::Top);

    Object& label =
        Pin(Pill(banner, "Label", {.gap = Theme::cGap, .color = Theme::cSoftAccent, .shadow = Shadow{}}),
            Anchor::Center);
    AdBadge(label, Theme::cMuted);
    Caption(label, "ad_banner_title");
    return banner;
}

FullScreenAdView& BuildFullScreenPlaceholder(FullScreenAdKind kind) {
    Object& screen = CreateOverlay("FullScreenAd");
    ScreenCanvas(screen, cFullScreenSortOrder);
    const auto popup = PopupFrame(screen, "Placeholder");
    popup.dimmer.SetColor(Theme::cInk);

    // Stays empty for an interstitial, which tells the view that there is no countdown to run.
    std::optional<FullScreenAdView::Countdown> countdown;
    if (kind == FullScreenAdKind::Rewarded) {
        countdown.emplace(BuildRewardedCard(popup.card));
    } else {
        BuildInterstitialCard(popup.card);
    }
    Caption(popup.card, "ad_placeholder_note");

    Object& bar = Dock(Row(screen, "Bar"), Edge::Top, cMargin);
    AdBadge(bar, Theme::cGlass);
    // Takes up the room between the badge and the close button, which pushes them to opposite ends
    // of the bar.
    Spacer(bar);
    auto& close = IconButton(bar, "Close", "close", {.color = Theme::cGlass, .iconColor = Theme::cOnColor});
    auto& proceed = Pin(PrimaryButton(screen, "Continue", "button_continue", {.width = Theme::cPopupWidth}),
                        Anchor::Bottom, {0, 2 * cMargin});
    return screen.Add<FullScreenAdView>(
        FullScreenAdView::Refs{.close = close, .proceed = proceed, .countdown = countdown});
}

}  // namespace Platform
