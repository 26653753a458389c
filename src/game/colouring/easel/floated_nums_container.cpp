/*
 * Creates a number for each fragment still unpainted and files it twice: by fragment index for
 * lookups, and by label size for zooming. SetupWith fills both maps and then listens to the
 * bounds, whose zoom values go to ApplyZoom. That method turns the zoom into a size threshold and
 * hides the labels below it.
 */
#include "game/colouring/easel/floated_nums_container.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/easel/floated_num.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"FloatedNumsContainer"};

// Closer than the first every number shows, and beyond the second no more are hidden.
constexpr float cLowBorder = 0.1f;
constexpr float cTopBorder = 0.7f;
constexpr float cZoomChangeThreshold = 0.05f;
constexpr float cHidingRate = 1.09f;

}  // namespace

void FloatedNumsContainer::SetupWith(std::span<const FragmentData> fragments) {
    for (const FragmentData& fragment : fragments) {
        // Painted fragments get no entry, so looking one up later makes at() throw.
        if (fragment.IsPainted) continue;
        FloatedNum& number = CorePoolFactory::GetFloatedNum(_floatRoot, fragment);
        _bySize[number.CalculatedLabelSize()].push_back(&number);
        _byFragment[fragment.Index] = &number;
    }

    Keep(CoreController::OnWinStateRequest().Subscribe(
        [this](EaselController&) { _floatRoot.SetActive(false); }));
    // Subscribed after the maps are filled, because the handler runs at once if the bounds are
    // already set up.
    Keep(_bounds.OnBoundsCalculationFinished([this] { ApplyZoom(_bounds.ZoomRecalculatedValue()); }));
    Keep(_bounds.OnZoomRecalculated.Subscribe([this](float zoomPercent) { ApplyZoom(zoomPercent); }));

    if (_bySize.empty()) {
        cLog.Warn(
            "FloatedNumsContainer doesn't have any groups, it looks like we opened fully painted match");
    } else {
        cLog.Debug("FloatedNumsContainer has {0} groups by font size from {1} to {2}", _bySize.size(),
                   _bySize.begin()->first, _bySize.rbegin()->first);
    }
}

void FloatedNumsContainer::MarkAsPainted(int fragmentIndex) {
    _byFragment.at(fragmentIndex)->MarkAsPainted();
}

Vec2 FloatedNumsContainer::GetFloatedNumPosition(int fragmentIndex) const {
    return _byFragment.at(fragmentIndex)->GetTransform().Position();
}

void FloatedNumsContainer::ApplyZoom(float zoomPercent) {
    // The change is measured from the last applied value, so small zoom steps add up until they
    // reach 0.05.
    if (_bySize.empty() || std::abs(zoomPercent - _lastZoomPercent) < cZoomChangeThreshold) return;
    _lastZoomPercent = zoomPercent < cLowBorder ? 0 : std::min(zoomPercent, cTopBorder);

    const int smallest = _bySize.begin()->first;
    const auto range = static_cast<float>(_bySize.rbegin()->first - smallest);
    // With sizes from 6 to 56 and a zoom of 0.5, 0.5 * 1.09 * 50 is 27.25, so labels below 6 + 27
    // = 33 hide. At the top border the factor is 0.763, so the largest labels always stay.
    const int threshold = smallest + static_cast<int>(_lastZoomPercent * cHidingRate * range);
    for (const auto& [size, numbers] : _bySize) {
        // Show has no effect on a number marked as painted, so zooming in does not bring it back.
        for (FloatedNum* number : numbers) size < threshold ? number->Hide() : number->Show();
    }
}

}  // namespace Tindra
