// Settles the horizontal scroll view on its object at the nearest of its evenly spaced items.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Orvane {

struct SnapToItemSettings {
    Engine::Seconds alignDuration = 0.6s;
    float backToSnapSpeed = 10;
};

class ScrollRectSnapToItem final : public Engine::Component,
                                   public Engine::IBeginDragHandler,
                                   public Engine::IEndDragHandler {
public:
    explicit ScrollRectSnapToItem(SnapToItemSettings settings = {}) : _settings(settings) {}

    int SnapIndex() const { return _snapIndex; }
    // Another index starts the way to the nearest item, which ends in OnItemCentered.
    void SetSnapIndex(int index);

    // Takes the nearest item for the current one, without animation or event.
    void ResetInternalIndex();
    void ClearTween() { _tween.Stop(); }

    void OnBeginDrag(const Engine::PointerEvent&) override { _dragging = true; }
    void OnEndDrag(const Engine::PointerEvent&) override { _dragging = false; }

    Engine::Event<int, Engine::Transform&> OnItemCentered;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { ClearTween(); }

    void Rebuild();
    int FindNearest();
    void ReportCentered(int index);

    SnapToItemSettings _settings;
    Engine::Handle<Engine::ScrollView> _scrollRect;
    std::vector<float> _positions;
    float _nearestPosition = 0;
    int _snapIndex = 0;
    bool _dragging = false;
    Engine::Tween _tween;
};

}  // namespace Orvane
