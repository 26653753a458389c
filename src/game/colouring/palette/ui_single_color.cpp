/*
 * Drives one swatch from the moment it is attached to a colour group until it fades out and
 * returns to the pool. Group events change the fill, selection fades the ring in, and a tap does
 * not select directly but asks CoreController, whose event comes back through the palette. Tweens
 * drive the ring alone; track and shade copy it each frame. Since swatches are pooled, spawning
 * and despawning must undo what the last use left behind.
 */
#include "game/colouring/palette/ui_single_color.h"

#include "engine/core/runtime.h"
#include "engine/tween/smooth_damp.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/text.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/widgets/horizontal_scroll_center_on_click.h"
#include "game/catalogue/wand_state.h"
#include "game/colouring/core/color_groups.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/shared/styles/ui_style.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const TweenSettings cFill{0.25s, Ease::OutSine};
const TweenSettings cSelection{0.25s, Ease::Linear};
constexpr float cSelectedScale = 1.04f;
constexpr float cMaxFillAlpha = 0.57f;
constexpr Color cLightRingShade{0.5f, 0.5f, 0.55f};
constexpr float cCompleteSignScale = 0.7f;

constexpr float cSlideDelay = 0.05f;
constexpr float cSlideSmoothTime = 0.1f;
constexpr float cSlideStopThreshold = 0.01f;

constexpr Seconds cMinPauseBetweenPlayerClicks = 0.2s;

// Shared by all swatches.
struct LastClick {
    // One pause in the past, so a click at time zero is accepted.
    Seconds time = -cMinPauseBetweenPlayerClicks;
};

// Sums the distances from white: (0.8, 0.7, 0.7) gives 0.8 and is light, (1, 0.5, 0.5) gives 1 and
// is not.
bool IsLight(const Color& color) {
    return (1 - color.r) + (1 - color.g) + (1 - color.b) < 0.9f;
}

Color Darkened(const Color& color) {
    // The darker the channel, the more it loses: 0.8 becomes 0.65, 0.4 is clamped to 0, and 1
    // stays 1.
    const auto darken = [](float channel) { return Clamp01(channel - (1 - channel) * 0.75f); };
    return {darken(color.r), darken(color.g), darken(color.b), 1};
}

}  // namespace

// Reads the ring's own colour now, before Attach tints it for a light group.
UISingleColor::UISingleColor(Refs refs)
    : _refs(refs),
      _ringColor(refs.ring.GetColor()),
      _selectedActivity(BAUserActivityAction::action_color_selected) {}

void UISingleColor::Attach(const ColorGroup& group, ScrollView& scroll) {
    _data = &group;
    _scroll = &scroll;
    _groupEvents += group.OnGroupChanged.Subscribe([this](const ColorGroup&) { OnGroupChanged(); });
    _groupEvents += group.OnGroupCompleted.Subscribe([this](const ColorGroup&) { OnGroupCompleted(); });
    _refs.scrollCenterOnClick.ResetForScroll(scroll);
    GetObject().SetName(fmt::format("Color {0}", group.Index() + 1));

    const Color color = group.Color().WithAlpha(1);
    const Color ink =
        UIStyle::ColorForGroup(IsLight(color) ? StyledColorGroup::FontDefault : StyledColorGroup::PureWhite);
    _refs.foreground.SetColor(color);
    _refs.label.SetColor(ink);
    _refs.completeSign.SetColor(ink);
    _refs.progressDot.SetColor(ink.WithAlpha(DotAlpha()));
    _refs.ring.SetColor((IsLight(color) ? Darkened(color) : _ringColor).WithAlpha(0));
    _refs.ringShade.SetColor(IsLight(color) ? Darkened(color) * cLightRingShade : _ringColor);
    _refs.containerPainted.SetActive(false);
    _refs.containerNotPainted.SetActive(true);
    OnGroupChanged();
}

float UISingleColor::Width() const {
    // Swatches are square, so the height serves as the width.
    return GetTransform().Size().y;
}

void UISingleColor::MarkAsSelected(bool selected) {
    if (!_data) return;
    _isSelected = selected;
    // An unselected ring is empty, so it takes the current share at once, before it fades in.
    if (selected) _refs.ring.SetFillAmount(_data->PercentRemaining());

    _tweenSelection.Stop();
    _tweenSelection = Sequence::Create(*this, {.ease = Ease::OutSine})
                          .Chain(Tween::Alpha(_refs.ring, selected ? cMaxFillAlpha : 0, cSelection))
                          .Group(Tween::Alpha(_refs.progressDot, DotAlpha(), cSelection));
    if (!_isMarkedAsCompleted) {
        _tweenSelection.Group(Tween::Scale(_refs.root, selected ? cSelectedScale : 1, cSelection));
    }
}

void UISingleColor::CenterWithinScroll() {
    if (WandState::Current().IsWandInProgress) return;
    // A visible swatch is centred only when a full screen or more lies to the right: content 1000
    // in a view of 400, scrolled by 100, gives 1.25 and centres; scrolled by 300, it gives 0.75
    // and stays.
    if (!IsVisibleInScroll() || CalculateScreensFromRight() >= 1)
        _refs.scrollCenterOnClick.CenterCurrentItem();
}

void UISingleColor::AlignToPosition(Vec2 targetPosition) {
    // The same target, once under way, is left alone. A new one restarts the delay but keeps the
    // velocity, so a moving swatch does not start again from rest.
    if (_slide && _slide->target == targetPosition && _slide->delay <= 0) return;
    _slide = Slide{
        .target = targetPosition, .velocity = _slide ? _slide->velocity : Vec2(0), .delay = cSlideDelay};
}

void UISingleColor::OnSpawned() {
    _isMarkedAsCompleted = _isSelected = false;
    _refs.canvasGroup.SetAlpha(1);
    _refs.root.SetScale(1);
}

void UISingleColor::OnDespawned() {
    // The handlers read the data without a test, so they go before it is cleared.
    _groupEvents.Clear();
    _data = nullptr;
    _slide.reset();
    _refs.scrollCenterOnClick.ResetForScroll(nullptr);
}

void UISingleColor::OnPointerClick(const PointerEvent&) {
    if (WandState::Current().IsWandInProgress) return;
    Seconds& lastClick = ProcessWide<LastClick>().time;
    if (Time::Now() - lastClick < cMinPauseBetweenPlayerClicks) return;
    // Recorded before the completion test, so even a tap on a finished colour starts the pause for
    // all swatches.
    lastClick = Time::Now();
    if (!_data || _data->IsComplete()) return;

    AnalyticsManager::LeaveBreadcrumb("click_color_selector");
    _selectedActivity.Send();
    CoreController::RequestColorSelect(*_data);
}

void UISingleColor::OnUpdate() {
    if (!_slide) return;
    if (_slide->delay > 0) {
        _slide->delay -= Time::Delta();
        return;
    }
    const Vec2 position = SmoothDamp(GetTransform().AnchoredPosition(), _slide->target, _slide->velocity,
                                     cSlideSmoothTime, Time::Delta());
    // Smoothing closes in ever more slowly, so within this distance the swatch jumps to its target
    // and the slide ends.
    const bool hasArrived = glm::distance(position, _slide->target) < cSlideStopThreshold;
    GetTransform().SetAnchoredPosition(hasArrived ? _slide->target : position);
    if (hasArrived) _slide.reset();
}

void UISingleColor::OnLateUpdate() {
    // Scales the ring's alpha back to a full range: 0.57 gives 1, 0.285 gives 0.5.
    const float shown = _refs.ring.GetColor().a / cMaxFillAlpha;
    _refs.ringTrack.SetAlpha(shown);
    _refs.ringShade.SetAlpha(shown);
    _refs.ringShade.SetFillAmount(_refs.ring.FillAmount());
}

void UISingleColor::OnGroupChanged() {
    _refs.label.SetText(std::to_string(_data->Index() + 1));
    _tweenFill.Stop();
    if (_isSelected) {
        _tweenFill = Tween::FillAmount(_refs.ring, _data->PercentRemaining(), cFill);
    } else {
        _refs.ring.SetFillAmount(0);
    }
}

void UISingleColor::OnGroupCompleted() {
    // Raised first, so the palette has dropped the swatch from its list before it is despawned
    // below.
    OnSelfDetachRequest.Raise(*this);
    _isMarkedAsCompleted = true;
    _refs.containerPainted.SetActive(true);
    _refs.containerNotPainted.SetActive(false);

    Transform& sign = _refs.completeSign.GetTransform();
    sign.SetScale(1);
    // The sign shrinks from 0.1 to 0.3 s and the swatch fades from 0.2 to 0.4 s; it then goes back
    // to the pool.
    Sequence::Create(*this)
        .Insert(0.1s, Tween::Scale(sign, cCompleteSignScale, {0.2s, Ease::OutSine}))
        .Insert(0.2s, Tween::Alpha(_refs.canvasGroup, 0, {0.2s, Ease::Linear}))
        .OnComplete(*this, [this] { CorePoolFactory::DeSpawn(*this); });
}

// The dot marks a colour that was begun and put aside.
float UISingleColor::DotAlpha() const {
    return !_isSelected && _data->PercentRemaining() < 1 ? 1 : 0;
}

bool UISingleColor::IsVisibleInScroll() const {
    // A swatch cut by the edge counts as visible while its centre is inside.
    return _scroll->Viewport().WorldRect().Contains(GetTransform().WorldRect().Center());
}

float UISingleColor::CalculateScreensFromRight() const {
    const Transform& content = _scroll->Content();
    const float viewWidth = _scroll->Viewport().Size().x;
    return (content.Size().x - viewWidth - std::abs(content.AnchoredPosition().x)) / viewWidth;
}

}  // namespace Tindra
