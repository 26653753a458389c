// The header over a list, which moves up with the content for a while and then stays.
#pragma once

#include "engine/tasks/task.h"
#include "game/shared/scroller/header_link.h"

namespace Tindra {

class UIBackgroundOverlayMaskGradient;

// Its object is docked to the top of the list's viewport.
class MetaScrollHeader final : public Engine::Component {
public:
    // For a page with nothing above its cells.
    static constexpr HeaderSettings cNone{.maxHeight = 1, .minHeight = 1};

    explicit MetaScrollHeader(HeaderSettings settings) : _settings(settings) {}

    HeaderSettings GetSettings() const { return _settings; }
    void SetSettings(float min, float max);
    void SetBackgroundOverlayMask(UIBackgroundOverlayMaskGradient& mask);

    // 1 at rest, and 0 once it has moved all the way up.
    float ScreenPresencePercentage() const { return _presence; }

    void LinkWithScroll(IHeaderLink& controller);
    void Unlink();
    // Moves it to where the list now stands.
    void Refresh();

    // Two frames after a link, when the list has found its position.
    Engine::Event<> OnLinkedWithScrollEvent;

private:
    void OnCreate() override;
    void OnEnable() override;

    void StartDelayedRefresh();
    Engine::Task<> DelayedRefreshAsync();

    HeaderSettings _settings;
    float _presence = 1;
    Engine::Handle<IHeaderLink> _controller;
    Engine::Handle<UIBackgroundOverlayMaskGradient> _backgroundOverlayMask;
    Engine::Subscription _scrolled;
    Engine::Task<> _delayedRefresh;
};

}  // namespace Tindra
