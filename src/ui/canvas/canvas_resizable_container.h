// The part of a canvas that makes room for the ad banner at its bottom.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tindra {

class CanvasResizableContainer final : public Engine::Component {
public:
    explicit CanvasResizableContainer(const Engine::Transform& canvasRect) : _canvasRect(canvasRect) {}

    void Init() { GetTransform().SetOffsets({0, 0}, GetTransform().OffsetMax()); }

    void OnBannerVisibilityChanged(bool isVisible, float bannerScreenPercentage) {
        _bannerShare = isVisible ? bannerScreenPercentage : 0;
        MakeRoom();
    }

private:
    // The banner and the canvas follow a resized window in either order.
    void OnRectChanged() override {
        if (_canvasRect.Size().y != _canvasHeight) MakeRoom();
    }

    void MakeRoom() {
        _canvasHeight = _canvasRect.Size().y;
        Engine::Transform& rect = GetTransform();
        rect.SetOffsets({rect.OffsetMin().x, _canvasHeight * _bannerShare}, rect.OffsetMax());
    }

    const Engine::Transform& _canvasRect;
    float _canvasHeight = 0;
    float _bannerShare = 0;
};

}  // namespace Tindra
