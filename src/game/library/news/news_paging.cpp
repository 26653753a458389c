/*
 * Pages the news by a countdown, sizes the side tap areas, and keeps the dots in step with the
 * pager. The pager's change event links them: whatever turns the page, the countdown starts over
 * and the dots are marked anew.
 */
#include "game/library/news/news_paging.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/scroll/snap_pager.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cMillisecondsPerSecond = 1000;
constexpr float cOtherDotAlpha = 0.4f;

// Anchors are fractions of the parent, and zero size and offset make the button fill exactly that
// span.
void Span(const Button& button, float from, float to) {
    Transform& area = button.GetTransform();
    area.SetAnchors({from, 0}, {to, 1});
    area.SetSizeDelta({0, 0});
    area.SetAnchoredPosition({0, 0});
}

}  // namespace

void UINewsScroller::ResetTime() {
    // The configured value is in milliseconds: a delay of 6 seconds gives a default of 6000, which
    // becomes 6 again for the timer.
    const int period = Orvane::GameConfigsAccessor::GetIntConstant(
        "news_scroll_period_time_ms", static_cast<int>(_scrollDelaySec * cMillisecondsPerSecond));
    _timer = static_cast<float>(period) / cMillisecondsPerSecond;
}

void UINewsScroller::OnStart() {
    ResetTime();
    Keep(_scrollSnap.OnPanelChanged.Subscribe([this](int) { ResetTime(); }));
}

void UINewsScroller::OnUpdate() {
    // Holding the news keeps the countdown full, so the page never turns under the finger.
    if (_scrollRect.IsDragging()) return ResetTime();
    if (_timer > 0) {
        _timer -= Time::Delta();
        return;
    }
    _scrollSnap.GoToNextPanel();
    // Restarts the wait even if the pager had no other panel to go to and raised no event.
    ResetTime();
}

void UINewsButtonNavigation::OnCreate() {
    const float share = static_cast<float>(_screenPercent) / 100;
    // With 10 percent the areas span 0 to 0.1 and 0.9 to 1.
    Span(PreviousButton, 0, share);
    Span(NextButton, 1 - share, 1);
}

// The panels must be in place by now, as they are counted only here.
void UINewsDots::OnStart() {
    while (std::ssize(_dots) < _scrollSnap.PanelCount()) _dots.push_back(&BuildNewsDot(GetObject()));
    Mark(_scrollSnap.CurrentPanel());
    Keep(_scrollSnap.OnPanelChanged.Subscribe([this](int panel) { Mark(panel); }));
}

void UINewsDots::Mark(int panel) const {
    for (int index = 0; Image * dot : _dots) dot->SetAlpha(index++ == panel ? 1 : cOtherDotAlpha);
}

}  // namespace Tindra
