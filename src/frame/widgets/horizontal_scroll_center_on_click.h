// Brings its item to the middle of a horizontal scroll view.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Orvane {

struct CenterOnClickSettings {
    bool autoCenter = true;  // on every click
    Engine::Seconds alignDuration = 0.4s;
    Engine::Seconds alignDelay = 0.2s;
};

class HorizontalScrollCenterOnClick final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    explicit HorizontalScrollCenterOnClick(CenterOnClickSettings settings = {}) : _settings(settings) {}

    // Without a scroll view, or once it is gone, nothing is centred.
    void ResetForScroll(Engine::Handle<Engine::ScrollView> scrollRect) {
        _scrollRect = std::move(scrollRect);
    }

    void CenterCurrentItem();
    void ClearTween() { _tween.Stop(); }

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnDestroy() override { ClearTween(); }

    CenterOnClickSettings _settings;
    Engine::Handle<Engine::ScrollView> _scrollRect;
    Engine::Tween _tween;
};

}  // namespace Orvane
