/*
 * Fills the strip with one swatch for each unfinished colour group, lays them out from left to
 * right and follows the selection. When a swatch reports that its colour is done it leaves the
 * list, another colour is asked for and the rest slide together. LinkWithColorGroups starts all
 * this and places the swatches without sliding.
 */
#include "game/colouring/palette/ui_color_selector.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/ui/scroll/scroll_view.h"
#include "game/colouring/core/color_groups.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/palette/ui_single_color.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cSpacingBetweenColors = 12;
constexpr float cSpacingFromLeft = 12;
constexpr float cSpacingFromRight = 20;

}  // namespace

void UIColorSelector::LinkWithColorGroups(const ColorGroups& colorGroups) {
    for (const ColorGroup& group : colorGroups.Get()) {
        if (group.IsComplete()) continue;
        UISingleColor& swatch =
            CorePoolFactory::GetSingleColor(_scroll.Content().GetObject(), group, _scroll);
        Keep(swatch.OnSelfDetachRequest.Subscribe([this](UISingleColor& done) { OnSwatchDetached(done); }));
        _spawnedColorViews.push_back(&swatch);
    }
    RebuildLayout(true);

    Keep(CoreController::OnColorSelectRequested().Subscribe(
        [this](const ColorGroup& group) { OnColorSelected(group); }));
    Keep(CoreController::OnWinStateRequest().Subscribe(
        [this](EaselController&) { _footer.SetActive(false); }));
}

void UIColorSelector::RebuildLayout(bool forcePositionUpdate) {
    if (_spawnedColorViews.empty()) return;

    float x = cSpacingFromLeft;
    std::size_t place = 0;
    for (UISingleColor* swatch : _spawnedColorViews) {
        swatch->GetObject().SetSiblingIndex(place++);
        const Vec2 position = swatch->GetTransform().AnchoredPosition();
        if (forcePositionUpdate) {
            swatch->GetTransform().SetAnchoredPosition({x, position.y});
        } else if (std::abs(position.x - x) > 1) {
            // Differences of a unit or less are left alone, so settled swatches start no new
            // slide.
            swatch->AlignToPosition({x, position.y});
        }
        x += swatch->Width() + cSpacingBetweenColors;
    }
    Transform& content = _scroll.Content();
    // The loop leaves one spacing too many after the last swatch: with three swatches 52 wide, x
    // ends at 204 and the width is 212.
    content.SetSizeDelta({x - cSpacingBetweenColors + cSpacingFromRight, content.SizeDelta().y});
}

void UIColorSelector::OnSwatchDetached(UISingleColor& swatch) {
    // Removed first, so the new layout closes the gap while the finished swatch fades out in its
    // old place.
    std::erase(_spawnedColorViews, &swatch);
    if (CoreController* core = CoreController::Instance()) core->RequestNextColorAutoSelection();
    RebuildLayout(false);
}

void UIColorSelector::OnColorSelected(const ColorGroup& group) {
    // The old view may have been despawned; it then has no data and ignores the call.
    if (_selectedColorView) _selectedColorView->MarkAsSelected(false);
    // Groups are matched by address. One without a swatch, such as a finished colour, leaves
    // nothing selected.
    const auto found = std::ranges::find(_spawnedColorViews, &group, &UISingleColor::Data);
    _selectedColorView = found == _spawnedColorViews.end() ? nullptr : *found;
    if (!_selectedColorView) return;

    if (Orvane::GameConfigsAccessor::GetIntConstant("center_color_selector", 0) == 1) {
        _selectedColorView->CenterWithinScroll();
    }
    _selectedColorView->MarkAsSelected(true);
}

}  // namespace Tindra
