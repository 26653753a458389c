/*
 * Sorts a picture's fragments by colour and tracks which are still unpainted. The constructor
 * makes the groups and hands each fragment to its own; after that, PaintFragment moves a fragment
 * from the unpainted list to the painted count and raises the group's events.
 */
#include "game/colouring/core/color_groups.h"

#include "engine/log/logger.h"
#include "platform/adapters.h"
#include "platform/random.h"

namespace Tindra {
namespace {

const Engine::Logger cLog{"ColorGroups"};

}  // namespace

float ColorGroup::PercentRemaining() const {
    // A group without fragments counts as complete, which avoids dividing by zero. With 3 of 12
    // left the result is 0.25.
    return IsComplete() ? 0 : static_cast<float>(FragmentsRemaining()) / static_cast<float>(FragmentsTotal());
}

const FragmentData* ColorGroup::GetRandomUnpaintedFragment() const {
    if (IsComplete()) return nullptr;
    return _fragmentsNotPainted[Platform::Get<Platform::IRandom>().Range(0, FragmentsRemaining())];
}

void ColorGroup::RegisterFragment(const FragmentData& fragment) {
    if (fragment.IsPainted) {
        ++_paintedCount;
    } else {
        _fragmentsNotPainted.push_back(&fragment);
    }
}

void ColorGroup::MarkAsPainted(FragmentData& fragment) {
    fragment.IsPainted = true;
    // Adds the number actually removed, so marking a fragment twice leaves the total right, though
    // the events are raised again.
    _paintedCount += static_cast<int>(std::erase(_fragmentsNotPainted, &fragment));
    OnGroupChanged.Raise(*this);
    if (IsComplete()) OnGroupCompleted.Raise(*this);
}

ColorGroups::ColorGroups(std::span<const Engine::Color> colors, std::span<const FragmentData> fragments) {
    cLog.Info("ColorGroups: init with {0} color groups...", colors.size());
    // Each index is the size before the insertion, so it matches the group's position, and a
    // fragment's ColorIndex can look it up directly.
    for (const Engine::Color& color : colors) _groups.emplace_back(static_cast<int>(_groups.size()), color);
    for (const FragmentData& fragment : fragments) _groups.at(fragment.ColorIndex).RegisterFragment(fragment);

    std::string summary;
    for (const ColorGroup& group : _groups) {
        summary += fmt::format("\n{0}: {1} of {2} left", group.Index(), group.FragmentsRemaining(),
                               group.FragmentsTotal());
    }
    cLog.Debug("ColorGroups: {0} color groups =>{1}", _groups.size(), summary);
}

// From 2 of five colours it tries 3, 4, 1, 0. From -1 it starts at 0 and has nothing earlier to
// try.
std::optional<int> ColorGroups::GetNextColorIndexFromColorIndex(int colorIndex) const {
    const int count = static_cast<int>(_groups.size());
    for (int later = std::max(colorIndex + 1, 0); later < count; ++later) {
        if (!_groups[later].IsComplete()) return later;
    }
    for (int earlier = std::min(colorIndex, count) - 1; earlier >= 0; --earlier) {
        if (!_groups[earlier].IsComplete()) return earlier;
    }
    return std::nullopt;
}

}  // namespace Tindra
