/*
 * Each frame gives the placeholder in the list the header's size, then places the header at the
 * placeholder's scrolled height, no higher than the canvas top.
 */
#include "frame/widgets/floated_rect.h"

namespace Orvane {

void FloatedRect::OnUpdate() {
    const Engine::Vec2 size = TargetSize();
    if (_refs.targetRect.Size() != size) _refs.targetRect.SetSize(size);

    const float highest = (_refs.targetCanvas.WorldRect().Height() - size.y) / 2;
    const float y =
        std::min(_refs.targetScroll.Content().AnchoredPosition().y + TargetAnchoredPosition().y, highest);

    const float border = ImmersionBorderHeight();
    // With the border at -200, y 50 gives 0.75 and y 200 gives 0.
    ScreenPresencePercentage =
        border == 0 ? static_cast<float>(y <= 0) : Engine::Clamp01((y + border) / border);
    GetTransform().SetAnchoredPosition({0, std::min(y, ImmersionBorderWidthAbsolute())});
}

}  // namespace Orvane
