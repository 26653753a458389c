/*
 * Moves the highlight to a tab by making it the tab's child, then sliding it to the centre and
 * stretching it to the tab's width. For the first tab both tweens are completed at once and the
 * object is activated.
 */
#include "game/library/gallery/ui_category_highlight.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/layout.h"
#include "game/library/gallery/ui_category_tab.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Seconds cAlignDuration = 0.4s;
// How much wider than its tab it is.
constexpr float cIndent = 10;

}  // namespace

void UiCategoryHighlight::CenterOnTab(UICategoryTab& tab) {
    ClearTween();
    // The new tab must be stored before `SizeOnTab` measures it.
    const bool isFirstTab = !std::exchange(_cachedTab, tab);
    // Keeping its place on screen gives the slide its starting point, the old tab.
    GetObject().SetParentInPlace(tab.GetObject());
    GetObject().SetAsFirstSibling();
    _tweenAlign = Tween::AnchoredPosition(GetTransform(), Vec2(0), {cAlignDuration, Ease::OutQuint});
    _tweenBox = Tween::SizeDelta(GetTransform(), SizeOnTab(), {cAlignDuration, Ease::OutQuint});
    if (!isFirstTab) return;

    // There is nowhere to slide from.
    _tweenAlign.Complete();
    _tweenBox.Complete();
    GetObject().SetActive(true);
}

void UiCategoryHighlight::ClearTween() {
    _tweenAlign.Stop();
    _tweenBox.Stop();
}

void UiCategoryHighlight::OnEnable() {
    // A running tween is left to finish; otherwise the width is measured afresh.
    if (_cachedTab && !_tweenBox.IsAlive()) GetTransform().SetSizeDelta(SizeOnTab());
}

Vec2 UiCategoryHighlight::SizeOnTab() const {
    const float width =
        Layout::PreferredWidth(_cachedTab->GetObject()).value_or(_cachedTab->GetTransform().Size().x);
    // A tab 80 wide gives 90, and the height stays as it is.
    return {width + cIndent, GetTransform().Size().y};
}

}  // namespace Tindra
