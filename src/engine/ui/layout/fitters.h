// Components that size their own object: to its content, or to a shape.
#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_controller.h"

namespace Engine {

enum class FitAxes { Width, Height, Both };

// Gives way to a parent's group, and to anchors that stretch the object along an axis.
class ContentFitter final : public LayoutController {
public:
    explicit ContentFitter(FitAxes axes = FitAxes::Both) : _axes(axes) {}

    void FitSelf() override;

private:
    FitAxes _axes;
};

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectFitter final : public LayoutController, public ILayoutSource {
public:
    // The ratio is width over height.
    explicit AspectFitter(float ratio = 1, AspectMode mode = AspectMode::WidthControlsHeight);

    void SetAspectRatio(float ratio);

    float PreferredWidth() override;
    float PreferredHeight(float width) override { return width / _ratio; }

    void FitSelf() override;
    void Settle() override;
    bool IsStale() const override;

private:
    Vec2 ParentSize() const;

    float _ratio;
    AspectMode _mode;
    Vec2 _settledParentSize{0};
};

}  // namespace Engine
