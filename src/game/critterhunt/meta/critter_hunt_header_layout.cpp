/*
 * Builds the daily task's card and the tooltip of its progress bar from layout blocks, then gives
 * the finished parts to the components that run them. The card carries two states laid over each
 * other, one for the open task and one for the finished one, and both start out hidden. The tab
 * and the news use the same card, and the settings passed in make the difference. The news version
 * adds a component that links itself with the card's button.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/critterhunt/meta/critter_hunt_header.h"
#include "game/critterhunt/meta/progress_bar.h"
#include "game/critterhunt/meta/text_tooltip.h"
#include "ui/animations/transform_animations.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr Gradient cMeadow{Lerp(Theme::cGreen, Theme::cAccent, 0.45f), -15};
constexpr Padding cContentMargin{Theme::cCardPadding, Theme::cGap + 2, Theme::cGap, Theme::cGap - 2};
constexpr float cTimerHeight = 26;
constexpr float cTimerIconSize = 16;
constexpr float cPawSize = 20;
constexpr float cCheckSize = 48;
constexpr float cPointerSize = 12;
// Clear of the count on the bar below.
constexpr Vec2 cTooltipTip{52, -Theme::cSmallGap};
// This row is all of the card that a scrolled list leaves in view.
constexpr float cBottomRowHeight = 32;

// Returns the pill together with its label, since one caller hides the whole timer and another
// needs just the text.
PillParts BuildTimer(Object& parent, std::string name) {
    Object& pill =
        Pill(parent, std::move(name), {.height = cTimerHeight, .color = Theme::cGlass, .shadow = Shadow{}});
    Symbol(pill, "clock", Theme::cOnColor, cTimerIconSize);
    return {pill, Label(pill, "Time", Theme::cCounter, {.color = Theme::cOnColor})};
}

// Both states are stretched over the card with the same margins, so they take up the same place
// and only one should be shown at a time.
Object& BuildState(Object& card, std::string name, const std::string& titleKey) {
    Object& state = Stretch(Column(card, std::move(name), {.gap = Theme::cSmallGap}), cContentMargin);
    Subheading(state, titleKey, {.color = Theme::cOnColor, .align = TextAlign::Left});
    return Hidden(state);
}

// Wraps one scale tween as a sequence of a single step. The tooltip calls this twice on the same
// bubble, which then carries two components of each type, so they have to be told apart by the
// returned references and not looked up by type.
UITweenSequenceAnimation& BuildScaling(Object& bubble, TweenValues<Vec2> values) {
    auto& scale = bubble.Add<TransformScaleAnimation>(bubble.GetTransform(), values);
    return bubble.Add<UITweenSequenceAnimation>(std::vector<SequenceAnimationStep>{ChainAnimation{scale}});
}

}  // namespace

TextTooltip& BuildTextTooltip(Object& parent) {
    Object& bubble = Pill(parent, "Tooltip", {.color = Theme::cInk});
    // The pivot is the middle of the bubble's top edge, so the bubble hangs below its parent and
    // grows out of its tip when it is scaled.
    Pin(bubble, Anchor::BottomLeft).GetTransform().SetPivot({0.5f, 1});
    bubble.GetTransform().SetAnchoredPosition(cTooltipTip);
    Transform& pointer =
        Pin(Sized(Panel(bubble, "Pointer", {.color = Theme::cInk}), Vec2(cPointerSize)), Anchor::Top)
            .GetTransform();
    // The square's centre lies on the bubble's top edge. Turned by 45 degrees, its upper half
    // shows as an arrow and its lower half merges with the bubble of the same colour.
    pointer.SetPivot(Vec2(0.5f));
    pointer.SetRotation(45);
    // The bubble waits 0.8 s and then opens in 0.3 s, so it is fully open 1.1 s after the start.
    // Closing takes 0.2 s without a wait.
    return bubble.Add<TextTooltip>(TextTooltip::Refs{
        .text = Label(bubble, "Text", Theme::cCounter, {.color = Theme::cOnColor}),
        .showAnimation = BuildScaling(
            bubble, {Vec2(0), Vec2(1), {.duration = 0.3s, .ease = Ease::OutBack, .startDelay = 0.8s}}),
        .hideAnimation = BuildScaling(bubble, {Vec2(1), Vec2(0), {0.2s, Ease::InBack}})});
}

CritterHuntHeader& BuildCritterHuntHeader(Object& parent, CritterHuntHeaderSettings settings) {
    Object& card = parent.AddChild("Daily task");
    Stretch(Panel(card, CritterHuntHeader::cFaceName,
                  {.color = Theme::cGreen, .gradient = cMeadow, .corners = Theme::cCardCorners}));

    Object& active = BuildState(card, "Active", "hog_header_title");
    Text& description =
        Label(active, "Description", Theme::cCaption, {.color = Theme::cOnColor, .align = TextAlign::Left});
    Spacer(active);
    Object& bottom = Row(active, "Bottom", {.height = cBottomRowHeight, .gap = Theme::cSmallGap});
    Symbol(bottom, "paw", Theme::cOnColor, cPawSize);
    if (!settings.showStartButton)
        Label(bottom, "Today", Theme::cCounter, {.color = Theme::cOnColor}).SetKey("hog_daily_bar");
    auto& bar = Grow(CritterHunt::BuildProgressBar(bottom, Theme::cGold, Theme::cCard));
    // The button is built whatever the settings say, because Refs holds a reference to it. The
    // setting also goes to the component.
    auto& start = PrimaryButton(bottom, "Play", "hog_button_play", {.height = Theme::cPillHeight});
    // The timer belongs to the card and not to the active state, so hiding that state doesn't hide
    // the timer. The checkmark below is likewise apart from the completed state.
    const PillParts timer = BuildTimer(card, "Timer");
    Hidden(Pin(timer.root, Anchor::TopRight, Vec2(Theme::cGap)));

    Object& completed = BuildState(card, "Completed", "hog_header_title_completed");
    Caption(completed, "hog_header_body_completed", {.color = Theme::cOnColor, .align = TextAlign::Left});
    Spacer(completed);
    Object& next = Row(completed, "Next", {.height = cBottomRowHeight, .gap = Theme::cSmallGap});
    Caption(next, "hog_header_next", {.color = Theme::cOnColor});
    auto& check = Panel(card, "Checkmark", {.corners = Theme::cRound});
    Symbol(Hidden(Pin(Sized(check, Vec2(cCheckSize)), Anchor::TopRight, Vec2(Theme::cCardPadding))), "check",
           Theme::cGreen, cCheckSize * 0.6f);

    return card.Add<CritterHuntHeader>(
        CritterHuntHeader::Refs{.activeState = active,
                                .startButton = start,
                                .activeTimer = timer.root,
                                .activeTimerText = timer.label,
                                .descriptionText = description,
                                .progressBar = bar,
                                .textTooltip = BuildTextTooltip(bottom),
                                .completedState = completed,
                                .checkmark = check.GetObject(),
                                .completedTimerText = BuildTimer(next, "Next timer").label},
        settings);
}

Object& BuildCritterHuntNewsTab(Object& parent) {
    Object& root = parent.AddChild("Hidden-pet news");
    auto& header = Stretch(BuildCritterHuntHeader(root, {.showStartButton = true}));
    // The start button lies in a state that is still hidden here, so the search must include
    // inactive objects. Without that it would find nothing to dereference.
    root.Add<CritterHuntNewsTab>(header).LinkWithButton(*root.FindInChildren<Button>(Inactive::Include));
    return root;
}

}  // namespace Tindra
