/*
 * Answers which colliders lie within a radius of a point by looking only into the grid cells that
 * the circle's box touches. Cells hold positions in `_entries`, so any change to that list must be
 * followed by a rebuild before the next query. Changes merely mark the grid as stale, and
 * `Prepare` rebuilds it once however many there were. Layers and sort orders are read from the
 * collider during the query, so changing them needs no rebuild.
 */
#include "engine/input/collider_index.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_set>

namespace Engine {

template <class Visitor>
void ColliderIndex::VisitCells(const Rect& area, Visitor visit) {
    const auto cellOf = [this](Vec2 point, int axis) {
        const float fraction = InverseLerp(_bounds.min[axis], _bounds.max[axis], point[axis]);
        // A collider's points come from content, and may not be numbers.
        if (std::isnan(fraction)) return 0;
        // The far edge belongs to the last cell: with 3 cells a side, a fraction of 0.5 gives cell
        // 1, while 1 gives 3 and is brought back to 2.
        return std::min(static_cast<int>(fraction * static_cast<float>(_cellsPerSide)), _cellsPerSide - 1);
    };
    for (int y = cellOf(area.min, 1); y <= cellOf(area.max, 1); ++y) {
        for (int x = cellOf(area.min, 0); x <= cellOf(area.max, 0); ++x) visit(_cells[y * _cellsPerSide + x]);
    }
}

Collider* ColliderIndex::OverlapPoint(Vec2 point, LayerMask layers) {
    Collider* top = nullptr;
    // A radius of 0 leaves only colliders that contain the point. With no hit the span stays
    // unwritten and `top` remains null.
    OverlapCircle(point, 0, {&top, 1}, layers);
    return top;
}

std::span<Collider*> ColliderIndex::OverlapCircle(Vec2 center, float radius, std::span<Collider*> results,
                                                  LayerMask layers) {
    Prepare();

    _candidates.clear();
    VisitCells(Rect{center, center}.Expanded(radius), [&](const std::vector<std::size_t>& cell) {
        for (const std::size_t index : cell) {
            const Entry& entry = _entries[index];
            if (!(layers >> entry.collider->Layer() & 1U) || !entry.bounds.Expanded(radius).Contains(center))
                continue;
            // A collider is listed in every cell that its bounds touch, so the same entry can turn
            // up more than once.
            if (std::ranges::find(_candidates, index, &Candidate::entry) != _candidates.end()) continue;
            _candidates.push_back({index, entry.collider->DistanceTo(center)});
        }
    });
    // Written as a negation so that a distance that is not a number is dropped as well; the sort
    // below could not order it.
    std::erase_if(_candidates,
                  [radius](const Candidate& candidate) { return !(candidate.distance <= radius); });
    // Descending order with the distance negated puts the nearest first. Distances 0, 0 and 2 with
    // sort orders 1, 5 and 9 come out as the orders 5, 1, 9. A later entry wins the remaining
    // ties.
    std::ranges::sort(_candidates, std::ranges::greater(), [this](const Candidate& candidate) {
        return std::tuple(-candidate.distance, _entries[candidate.entry].collider->SortOrder(),
                          candidate.entry);
    });

    results = results.first(std::min(results.size(), _candidates.size()));
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i] = _entries[_candidates[i].entry].collider.Get();
    return results;
}

void ColliderIndex::Add(Collider& collider) {
    // Clearing out only when the list is full keeps stale entries from piling up without a pass
    // over the list at every enabling.
    if (_entries.size() == _entries.capacity()) DropStaleEntries();
    _entries.push_back({collider, {}});
    Invalidate();
}

void ColliderIndex::Rebuild() {
    DropStaleEntries();
    for (Entry& entry : _entries) {
        entry.bounds = entry.collider->WorldBounds();
        _bounds = &entry == &_entries.front() ? entry.bounds : _bounds.Union(entry.bounds);
    }
    // Grows with the root of the count: 100 colliders give 6 cells a side, and none still gives
    // one. The total bounds must be complete before the loop below, since they decide the cells.
    _cellsPerSide = 1 + static_cast<int>(std::sqrt(_entries.size()) / 2);
    _cells.assign(static_cast<std::size_t>(_cellsPerSide) * _cellsPerSide, {});
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        VisitCells(_entries[i].bounds, [i](std::vector<std::size_t>& cell) { cell.push_back(i); });
    }
}

// Disabling leaves the entry behind, so that switching thousands off is not quadratic. Of a collider that has
// come back since, the last entry counts.
void ColliderIndex::DropStaleEntries() {
    std::unordered_set<const Collider*> seen;
    // Reversed, the first sight of a collider is its latest entry: A, B, A becomes B, A once the
    // order is restored.
    std::ranges::reverse(_entries);
    std::erase_if(_entries, [&seen](const Entry& entry) {
        return !entry.collider || !entry.collider->IsActiveAndEnabled() ||
               !seen.insert(entry.collider.Get()).second;
    });
    std::ranges::reverse(_entries);
}

}  // namespace Engine
