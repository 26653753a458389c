// The colours of the palette, each with its fragments, painted and not.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "game/colouring/core/fragment_data.h"

namespace Tindra {

class ColorGroup final {
public:
    ColorGroup(int index, const Engine::Color& color) : _index(index), _color(color) {}

    // The player sees this plus one.
    int Index() const { return _index; }
    const Engine::Color& Color() const { return _color; }

    int FragmentsRemaining() const { return static_cast<int>(_fragmentsNotPainted.size()); }
    int FragmentsTotal() const { return FragmentsRemaining() + _paintedCount; }
    // From 0 to 1.
    float PercentRemaining() const;
    bool IsComplete() const { return _fragmentsNotPainted.empty(); }
    // Painting changes the list, so copy it to paint along it.
    std::span<const FragmentData* const> FragmentsNotPainted() const { return _fragmentsNotPainted; }
    // Null when none is left.
    const FragmentData* GetRandomUnpaintedFragment() const;

    void RegisterFragment(const FragmentData& fragment);
    void MarkAsPainted(FragmentData& fragment);

    Engine::Event<const ColorGroup&> OnGroupChanged;
    Engine::Event<const ColorGroup&> OnGroupCompleted;

private:
    int _index;
    Engine::Color _color;
    std::vector<const FragmentData*> _fragmentsNotPainted;
    int _paintedCount = 0;
};

class ColorGroups final {
public:
    ColorGroups() = default;
    // The fragments must stay where they are for as long as the groups live.
    ColorGroups(std::span<const Engine::Color> colors, std::span<const FragmentData> fragments);

    std::span<const ColorGroup> Get() const { return _groups; }
    const ColorGroup& operator[](int colorIndex) const { return _groups.at(colorIndex); }

    // The first later colour with fragments left, else the nearest earlier one; never the given one.
    std::optional<int> GetNextColorIndexFromColorIndex(int colorIndex) const;
    bool IsCompleted(const FragmentData& fragment) const { return (*this)[fragment.ColorIndex].IsComplete(); }

    void PaintFragment(FragmentData& fragment) { _groups.at(fragment.ColorIndex).MarkAsPainted(fragment); }

private:
    std::vector<ColorGroup> _groups;
};

}  // namespace Tindra
