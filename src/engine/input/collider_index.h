// Finds the colliders at or near a point of the world, without asking thousands of them.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/collider.h"

namespace Engine {

// A grid over the colliders' bounds, laid anew at the first query after any of them changed.
class ColliderIndex final : public System {
public:
    // Lays the grid now, so that the first query after a load need not.
    void Prepare() {
        if (std::exchange(_isStale, false)) Rebuild();
    }

    // The top one, or null.
    Collider* OverlapPoint(Vec2 point, LayerMask layers = cAllLayers);

    // Fills `results` with as many as fit and returns that part: the nearest first, and of those equally near
    // the top one. The top one has the greatest sort order or else was enabled last.
    std::span<Collider*> OverlapCircle(Vec2 center, float radius, std::span<Collider*> results,
                                       LayerMask layers = cAllLayers);

private:
    friend class Collider;

    struct Entry {
        Handle<Collider> collider;
        Rect bounds;
    };

    struct Candidate {
        std::size_t entry;
        float distance;
    };

    void Add(Collider& collider);
    void Invalidate() { _isStale = true; }
    void Rebuild();
    void DropStaleEntries();

    template <class Visitor>
    void VisitCells(const Rect& area, Visitor visit);

    std::vector<Entry> _entries;  // In the order of enabling.
    std::vector<std::vector<std::size_t>> _cells;
    std::vector<Candidate> _candidates;
    Rect _bounds;
    int _cellsPerSide = 1;
    bool _isStale = true;
};

}  // namespace Engine
