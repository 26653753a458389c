/*
 * Builds a scope's root object with its canvas, canvas group, fade animations and UIRoot.
 */
#include "engine/ui/blocks/blocks.h"
#include "frame/scenes/sort_orders.h"
#include "ui/animations/color_animations.h"
#include "ui/elements/ui_root.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr Seconds cFadeDuration = 0.3s;

}  // namespace

UIRoot& BuildUIRoot(Object& parent) {
    Object& root = parent.AddChild("UIRoot");
    ScreenCanvas(root, SortOrders::cUIRoot);
    auto& group = root.Add<CanvasGroup>();
    // Both fades drive the alpha of the same group, out from 1 to 0 and in from 0 to 1. UIRoot
    // keeps only references, so the animations live beside it on the same object.
    return root.Add<UIRoot>(UIRoot::Refs{.fadeOutAnimation = root.Add<CanvasGroupAlphaAnimation>(
                                             group, TweenValues<float>{1, 0, {cFadeDuration}}),
                                         .fadeInAnimation = root.Add<CanvasGroupAlphaAnimation>(
                                             group, TweenValues<float>{0, 1, {cFadeDuration}})});
}

}  // namespace Orvane
