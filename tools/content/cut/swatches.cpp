#include "content/cut/swatches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace Tindra::Content {
namespace {

constexpr float cDistinctShades = 3.5f;
constexpr float cGreyChroma = 2.5f;
constexpr int cHueSectors = 8;
// Of the picture's width: about a fingertip's worth with the whole picture in view.
constexpr float cRoomyRadiusShare = 0.02f;

struct Swatch {
    Rgb rgb = 0;
    Shade shade;
    int area = 0;
    std::vector<int> fragments;
};

// The most used first.
std::vector<Swatch> Collect(const CellMap& map) {
    std::map<Rgb, Swatch> byColor;
    for (const int index : map.mainCells) {
        const Cell& cell = map.cells[index];
        Swatch& swatch =
            byColor.try_emplace(cell.color, Swatch{.rgb = cell.color, .shade = Shade(cell.color)})
                .first->second;
        swatch.area += cell.area;
        swatch.fragments.push_back(cell.fragment);
    }
    std::vector<Swatch> swatches;
    swatches.reserve(byColor.size());
    for (auto& [rgb, swatch] : byColor) swatches.push_back(std::move(swatch));
    std::ranges::sort(swatches, {}, [](const Swatch& swatch) { return std::pair(-swatch.area, swatch.rgb); });
    return swatches;
}

// The less used of the pair gives way, so every swatch is a colour that the drawing really has.
bool MergeClosest(std::vector<Swatch>& swatches, float within) {
    std::size_t kept = 0;
    std::size_t dropped = 0;
    for (std::size_t second = 1; second < swatches.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) {
            const float distance = swatches[first].shade.DistanceTo(swatches[second].shade);
            if (distance >= within) continue;
            within = distance;
            kept = first;
            dropped = second;
        }
    }
    if (dropped == 0) return false;
    std::ranges::copy(swatches[dropped].fragments, std::back_inserter(swatches[kept].fragments));
    swatches.erase(swatches.begin() + static_cast<std::ptrdiff_t>(dropped));
    return true;
}

std::pair<int, float> PlaceInPalette(const Swatch& swatch) {
    const float turns = swatch.shade.HueRadians() / (2 * std::numbers::pi_v<float>);
    const int sector = static_cast<int>((turns + 1) * cHueSectors) % cHueSectors;
    return {swatch.shade.Chroma() < cGreyChroma ? cHueSectors : sector, -swatch.shade.Lightness()};
}

// The picture opens with this colour shaded, so it should show plainly: in several roomy fragments, rather
// than in slivers or in one expanse that looks like a background.
float Prominence(const Swatch& swatch, const CellMap& map) {
    const float roomy = static_cast<float>(map.cellAt.Size().x) * cRoomyRadiusShare;
    float prominence = 0;
    for (const int fragment : swatch.fragments) {
        prominence += std::pow(std::min(map.cells[map.mainCells[fragment]].radius / roomy, 1.0f), 4.0f);
    }
    return prominence;
}

}  // namespace

Swatches ChooseSwatches(const CellMap& map, std::size_t maxColors) {
    std::vector<Swatch> swatches = Collect(map);
    while (MergeClosest(swatches,
                        swatches.size() > maxColors ? std::numeric_limits<float>::max() : cDistinctShades)) {
    }
    std::ranges::sort(swatches, {}, PlaceInPalette);
    std::ranges::rotate(swatches, std::ranges::max_element(swatches, {}, [&](const Swatch& swatch) {
                            return Prominence(swatch, map);
                        }));

    Swatches result{.colorIds = std::vector<int>(map.mainCells.size())};
    for (const Swatch& swatch : swatches) {
        for (const int fragment : swatch.fragments)
            result.colorIds[fragment] = static_cast<int>(result.colors.size());
        result.colors.push_back(Engine::Color::Hex(swatch.rgb));
    }
    return result;
}

}  // namespace Tindra::Content
