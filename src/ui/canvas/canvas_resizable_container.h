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
        Engine::Transform& rect = GetTransform();
        const float bottom = isVisible ? _canvasRect.Size().y * bannerScreenPercentage : 0;
        rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
    }

private:
    const Engine::Transform& _canvasRect;
};

}  // namespace Tindra
