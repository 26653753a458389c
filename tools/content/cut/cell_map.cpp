/*
 * Turns a flat rendering into numbered cells and gathers those into fragments. ConnectEqualPixels
 * makes a cell of each connected area of one colour; JoinNeighbours then runs three times with
 * different tolerances, each time recording in a Joins which cell goes with which. The first two
 * results pass through Apply, which merges, renumbers and measures again, because the next round
 * relies on fresh areas and radii. The third only numbers the fragments, so the cells themselves,
 * and the lines between them, remain.
 */
#include "content/cut/cell_map.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <numeric>

namespace Tindra::Content {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

// A speck is too small to be worth a line around it.
constexpr int cSpeckArea = 36;
constexpr float cSpeckRadius = 1.4f;

// Distances between shades.
constexpr float cSameColor = 1.5f;
constexpr float cMereShading = 11;
constexpr float cAnyColor = 1000;

// Chamfer distances, in fifths of a pixel.
constexpr int cStraightStep = 5;
constexpr int cDiagonalStep = 7;

// Which cells have been joined to which.
class Joins final {
public:
    explicit Joins(std::size_t count = 0) : _hosts(count) { std::iota(_hosts.begin(), _hosts.end(), 0); }

    int Add() { return _hosts.emplace_back(static_cast<int>(_hosts.size())); }
    // Moves the whole group of `cell`, not just the cell, under the host of `host`.
    void Join(int cell, int host) { _hosts[HostOf(cell)] = HostOf(host); }
    // On its way to the host it points the cells it visits at their host's host, which shortens
    // later lookups.
    int HostOf(int cell) {
        while (_hosts[cell] != cell) cell = _hosts[cell] = _hosts[_hosts[cell]];
        return cell;
    }

    // Numbers the hosts from 0. Returns each cell's number, and appends the hosts to `hosts`.
    std::vector<int> Number(std::vector<int>& hosts) {
        std::vector<int> numbers(_hosts.size());
        const int count = static_cast<int>(_hosts.size());
        for (int cell = 0; cell < count; ++cell) {
            if (HostOf(cell) != cell) continue;
            numbers[cell] = static_cast<int>(hosts.size());
            hosts.push_back(cell);
        }
        // A host looks up itself here, so its number stays intact for the cells that still have to
        // read it.
        for (int cell = 0; cell < count; ++cell) numbers[cell] = numbers[HostOf(cell)];
        return numbers;
    }

private:
    std::vector<int> _hosts;
};

// How far each pixel is from the edge of its cell.
Grid<int> MeasureDepths(const Grid<int>& cellAt) {
    const Vec2i size = cellAt.Size();
    // Pixels on the rim of a cell or of the picture keep this value of 2, about half a pixel.
    // Across a long stripe five pixels wide the depths become 2, 7, 12, 7, 2.
    Grid<int> depths(size, cStraightStep / 2);
    // With `back` at -1 this reads the neighbours to the left and above, which the first pass has
    // already settled; with 1, those to the right and below, settled by the second.
    const auto nearest = [&](int x, int y, int back) {
        return std::min({depths.At(x + back, y) + cStraightStep, depths.At(x, y + back) + cStraightStep,
                         depths.At(x - 1, y + back) + cDiagonalStep,
                         depths.At(x + 1, y + back) + cDiagonalStep});
    };
    for (int y = 1; y < size.y - 1; ++y) {
        for (int x = 1; x < size.x - 1; ++x) {
            const int cell = cellAt.At(x, y);
            if (cell == cellAt.At(x - 1, y) && cell == cellAt.At(x + 1, y) && cell == cellAt.At(x, y - 1) &&
                cell == cellAt.At(x, y + 1)) {
                depths.At(x, y) = nearest(x, y, -1);
            }
        }
    }
    for (int y = size.y - 2; y > 0; --y) {
        // Rim pixels need no test here: a neighbour's depth plus a step is at least 7, so their 2
        // stands.
        for (int x = size.x - 2; x > 0; --x) depths.At(x, y) = std::min(depths.At(x, y), nearest(x, y, 1));
    }
    return depths;
}

void Measure(CellMap& map) {
    struct Tally {
        glm::dvec2 sum{0};
        int area = 0;
        int depth = 0;
        double offCenter = std::numeric_limits<double>::max();
    };
    const Grid<int> depths = MeasureDepths(map.cellAt);
    const Vec2i size = depths.Size();
    std::vector<Tally> tallies(map.cells.size());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Tally& tally = tallies[map.cellAt.At(x, y)];
            tally.sum += glm::dvec2(x, y);
            ++tally.area;
            tally.depth = std::max(tally.depth, depths.At(x, y));
        }
    }
    // A stripe is equally wide all along: of the places that are about widest, take the most central.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int cell = map.cellAt.At(x, y);
            Tally& tally = tallies[cell];
            // The division is in integers: below a depth of 32 only the very widest places
            // qualify, while at 64 those from 62 up do. The greatest depth itself always passes,
            // so a cell with pixels is sure to be measured.
            if (depths.At(x, y) < tally.depth - tally.depth / 32) continue;
            const double offCenter =
                glm::distance(glm::dvec2(x, y), tally.sum / static_cast<double>(tally.area));
            if (offCenter >= tally.offCenter) continue;
            tally.offCenter = offCenter;
            map.cells[cell].area = tally.area;
            map.cells[cell].radius = static_cast<float>(depths.At(x, y)) / cStraightStep;
            map.cells[cell].widest = Vec2(x, y) + 0.5f;
        }
    }
}

// The pixels must still carry the numbers that `joins` was built on. A merged cell takes its
// host's colour; area, radius and centre no longer hold, so Measure takes them anew.
void Apply(Joins joins, CellMap& map) {
    std::vector<int> hosts;
    const std::vector<int> numbers = joins.Number(hosts);
    for (int& cell : map.cellAt) cell = numbers[cell];
    std::vector<Cell> cells;
    cells.reserve(hosts.size());
    for (const int host : hosts) cells.push_back(map.cells[host]);
    map.cells = std::move(cells);
    Measure(map);
}

CellMap ConnectEqualPixels(const Surface& flat) {
    CellMap map{.cellAt = Grid<int>(flat.Size())};
    Joins joins;
    for (int y = 0; y < flat.Size().y; ++y) {
        int run = 0;
        for (int x = 0; x < flat.Size().x; ++x) {
            const Rgb color = flat.At(x, y);
            const bool startsRun = x == 0 || color != flat.At(x - 1, y);
            if (startsRun) {
                // Each run of equal pixels in a row begins as a cell of its own. `joins` and
                // `map.cells` grow together, so that a run's number is an index into both.
                run = joins.Add();
                map.cells.push_back({.color = color});
            }
            map.cellAt.At(x, y) = run;
            // Joins only where the contact with an equal run above begins, as further pixels would
            // repeat it. A run below both arms of a U meets each in turn and ties them into one
            // cell. At x == 0 `startsRun` is true, which keeps the last lookup from leaving the
            // row.
            if (y > 0 && color == flat.At(x, y - 1) && (startsRun || color != flat.At(x - 1, y - 1))) {
                joins.Join(run, map.cellAt.At(x, y - 1));
            }
        }
    }
    Apply(std::move(joins), map);
    return map;
}

// For each cell, the length of its border with each neighbour.
std::vector<std::map<int, int>> MeasureContacts(const CellMap& map) {
    std::vector<std::map<int, int>> contacts(map.cells.size());
    const auto touch = [&](int a, int b) {
        if (a == b) return;
        ++contacts[a][b];
        ++contacts[b][a];
    };
    for (int y = 0; y < map.cellAt.Size().y; ++y) {
        for (int x = 0; x < map.cellAt.Size().x; ++x) {
            // Looking only left and up counts each edge between two pixels once.
            if (x > 0) touch(map.cellAt.At(x, y), map.cellAt.At(x - 1, y));
            if (y > 0) touch(map.cellAt.At(x, y), map.cellAt.At(x, y - 1));
        }
    }
    return contacts;
}

// From the smallest up, each cell joins the neighbour that it touches and resembles most, among those
// whose colour is within the cell's `tolerance`.
Joins JoinNeighbours(const CellMap& map, const std::function<float(const Cell&)>& tolerance) {
    // Balances likeness against length, and keeps equal colours from dividing by zero: 20 edges at
    // difference 0 score 2, while 60 edges at difference 30 score only 1.5.
    constexpr float cBorderWeight = 10;
    std::vector<std::map<int, int>> contacts = MeasureContacts(map);
    std::vector<int> order(map.cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int cell) { return std::pair(map.cells[cell].area, cell); });

    Joins joins(map.cells.size());
    for (const int cell : order) {
        std::map<int, int> borders;
        // Neighbours may have joined others by now, so lengths are summed under their present
        // hosts. A cell is joined only in its own turn, so it is still its own host here, and
        // whatever has joined it is then erased from the list.
        for (const auto& [neighbour, length] : contacts[cell]) borders[joins.HostOf(neighbour)] += length;
        borders.erase(cell);

        const Shade shade(map.cells[cell].color);
        int host = cell;
        float bestScore = 0;
        for (const auto& [neighbour, length] : borders) {
            const float difference = shade.DistanceTo(Shade(map.cells[neighbour].color));
            const float score = static_cast<float>(length) / (difference + cBorderWeight);
            // A tolerance of 0 joins nothing, not even an equal colour. Areas, radii and colours
            // are those from before the round, however much a host has taken in since.
            if (difference >= tolerance(map.cells[cell]) || score <= bestScore) continue;
            host = neighbour;
            bestScore = score;
        }
        if (host == cell) continue;
        joins.Join(cell, host);
        // The host inherits the contacts for when its own turn comes. This may leave it an entry
        // for itself, which the erase above removes then.
        for (const auto& [neighbour, length] : borders) contacts[host][neighbour] += length;
    }
    return joins;
}

// Being thin is enough to count as a speck, since a long hairline can have a large area.
float SpeckTolerance(const Cell& cell) {
    return cell.area < cSpeckArea || cell.radius < cSpeckRadius ? cAnyColor : cSameColor;
}

float ShadingTolerance(const Cell& cell) {
    return cell.radius < cMinFragmentRadius ? cMereShading : cSameColor;
}

// A wide enough cell joins nothing, and so remains the main cell of its fragment; a narrow one may
// join across a strong contrast.
float DetailTolerance(const Cell& cell) {
    return cell.radius < cMinFragmentRadius ? cAnyColor : 0;
}

}  // namespace

CellMap FindCells(const Surface& flat) {
    CellMap map = ConnectEqualPixels(flat);
    Apply(JoinNeighbours(map, SpeckTolerance), map);
    Apply(JoinNeighbours(map, ShadingTolerance), map);
    // The hosts are listed in the order of their numbers, so a fragment's number is also its index
    // in `mainCells`.
    const std::vector<int> fragments = JoinNeighbours(map, DetailTolerance).Number(map.mainCells);
    for (std::size_t cell = 0; cell < fragments.size(); ++cell) map.cells[cell].fragment = fragments[cell];
    return map;
}

}  // namespace Tindra::Content
