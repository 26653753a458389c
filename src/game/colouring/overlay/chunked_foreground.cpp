/*
 * Covers the picture with a centred grid of overlapping pooled chunks and stamps fragment masks
 * onto them. ResetImage must run before KnockOut has anything to draw on, as it builds the list of
 * chunks. The textures themselves are made and changed by the subclass.
 */
#include "game/colouring/overlay/chunked_foreground.h"

#include "engine/core/runtime.h"
#include "engine/log/logger.h"
#include "engine/scene/transform.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/core/fragment_texture_cache.h"
#include "game/colouring/overlay/foreground_chunk.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"ChunkedForeground"};

// Even, so that a centred grid lies on whole pixels, and rounded up only if the padding cannot make up for
// it.
int StepAlong(int length, int count, int padding) {
    // With length 5119, count 5 and padding 4, 1023 becomes 1022; 5110 + 8 falls one short, so the
    // step is 1024.
    const int step = length / count & ~1;
    return step * count + 2 * padding >= length ? step : step + 2;
}

}  // namespace

std::vector<PixelRect> ForegroundSettings::ChunkAreas() const {
    const Vec2i step{StepAlong(size.x, splitCount.x, padding.x), StepAlong(size.y, splitCount.y, padding.y)};
    // The first area may start below zero: a width of 2047 in two chunks with padding 4 gives step
    // 1022 and areas -3 to 1027 and 1019 to 2049.
    const Vec2i first = size / 2 - step * splitCount / 2 - padding;
    std::vector<PixelRect> areas;
    for (int x = 0; x < splitCount.x; ++x) {
        for (int y = 0; y < splitCount.y; ++y)
            areas.push_back({first + step * Vec2i(x, y), step + 2 * padding});
    }
    return areas;
}

void ChunkedForeground::ResetImage() {
    const Seconds started = Time::Real();
    for (ForegroundChunk* chunk : std::exchange(_chunks, {})) CorePoolFactory::DeSpawn(*chunk);

    for (const PixelRect& area : _settings.ChunkAreas()) {
        ForegroundChunk& chunk = CorePoolFactory::GetForegroundChunk(_root);
        chunk.Show(GenerateTexture(area.size), area, _settings.size);
        _chunks.push_back(&chunk);
    }
    cLog.Debug("Foreground texture generation took {0} ms", (Time::Real() - started) / 1.0ms);
}

void ChunkedForeground::KnockOut(const FragmentData& fragment, const Color& color) {
    const FragmentMask* mask = _masks[fragment.Index];
    if (!mask) return;
    for (const ForegroundChunk* chunk : _chunks) {
        // A fragment at x 1000 and 100 wide gives 27 columns to an area ending at 1027, and 81,
        // from mask column 19 on, to one starting at 1019. Pixels in the overlap are stamped in
        // both.
        const PixelRect shared = chunk->Area().Intersection({fragment.PixelPosition, mask->size});
        if (shared.IsEmpty()) continue;
        UpdateChunk(chunk->GetTexture(), {.fragmentIndex = fragment.Index,
                                          .source = shared.position - fragment.PixelPosition,
                                          .target = {shared.position - chunk->Area().position, shared.size},
                                          .color = color});
    }
}

}  // namespace Tindra
