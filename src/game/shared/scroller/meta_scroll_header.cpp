/*
 * Keeps a header in step with the list under it. Linking subscribes to the main scroller, and a
 * scroll then runs a refresh that turns the placeholder cell's position into the header's offset
 * and presence. Linking or enabling also starts a delayed refresh, which waits until the
 * placeholder exists and then announces the link.
 */
#include "game/shared/scroller/meta_scroll_header.h"

#include "engine/tasks/waits.h"
#include "game/shared/widgets/background_overlay_mask_gradient.h"

namespace Tindra {

using namespace Engine;

void MetaScrollHeader::SetSettings(float min, float max) {
    _settings = {.maxHeight = max, .minHeight = min};
    GetTransform().SetSize({GetTransform().Size().x, max});
}

void MetaScrollHeader::SetBackgroundOverlayMask(UIBackgroundOverlayMaskGradient& mask) {
    _backgroundOverlayMask = mask;
}

void MetaScrollHeader::LinkWithScroll(IHeaderLink& controller) {
    _controller = controller;
    _scrolled = controller.GetMainScroller().OnScrolled.Subscribe([this](float) { Refresh(); });
    Refresh();
    StartDelayedRefresh();
}

void MetaScrollHeader::Unlink() {
    _scrolled.Reset();
    _controller = nullptr;
}

void MetaScrollHeader::Refresh() {
    const HeaderPlaceholder* placeholder = _controller ? _controller->GetHeaderPlaceholder() : nullptr;
    if (!placeholder) return;
    // The rise ends at minHeight. With a minHeight of 140, a position of 35 gives a presence of
    // 0.75, and one of 200 is cut to 140 and gives 0.
    const float risen = std::clamp(placeholder->Position(), 0.0f, _settings.minHeight);
    GetTransform().SetAnchoredPosition({GetTransform().AnchoredPosition().x, risen});
    _presence = 1 - InverseLerp(0, _settings.minHeight, risen);
    if (_backgroundOverlayMask) _backgroundOverlayMask->UpdateGradient();
}

void MetaScrollHeader::OnCreate() {
    SetSettings(_settings.minHeight, _settings.maxHeight);
}

void MetaScrollHeader::OnEnable() {
    StartDelayedRefresh();
}

void MetaScrollHeader::StartDelayedRefresh() {
    // Ends a wait that is still running, so that linking and enabling close together raise the
    // event once.
    _delayedRefresh.Stop();
    _delayedRefresh = DelayedRefreshAsync();
}

Task<> MetaScrollHeader::DelayedRefreshAsync() {
    co_await WaitUntil([this] { return _controller && _controller->GetHeaderPlaceholder(); });
    co_await DelayFrames(2);
    Refresh();
    OnLinkedWithScrollEvent.Raise();
}

}  // namespace Tindra
