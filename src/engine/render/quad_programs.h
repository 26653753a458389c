// The shader programs that draw batches of quads, each compiled when a batch first needs it.
#pragma once

#include <map>
#include <string>

#include "engine/render/draw_batch.h"
#include "engine/render/program_cache.h"

namespace Engine {

class QuadPrograms final {
public:
    static constexpr int cImageUnit = 0;
    static constexpr int cSecondUnit = 1;

    explicit QuadPrograms(ProgramCache& cache) : _cache(cache) {}

    // Selects the batch's program and points its inputs at the batch's quads in the bound array buffer.
    void Use(const DrawBatch& batch, Vec2i targetSize);
    // For a mesh's batch in use: its coverage lies at (pixel centre - offset) * scale of the image.
    void PlaceCoverage(Vec2 offset, float scale) const;

private:
    const GlObject& ProgramFor(const DrawBatch& batch);

    ProgramCache& _cache;
    // By what their fragment shaders differ in.
    std::map<std::pair<QuadFeatures, std::string>, GlObject> _programs;
    unsigned _inUse = 0;
};

}  // namespace Engine
