// The shader programs that draw batches of quads, each compiled when a batch first needs it.
#pragma once

#include <map>
#include <string>

#include "engine/render/draw_batch.h"
#include "engine/render/mesh_coverage.h"
#include "engine/render/program_cache.h"

namespace Engine {

// What a quad's program does with a mesh's coverage, which lies in the line-art unit.
enum class LineArt : std::uint8_t {
    None,
    // The mesh's own quad, which shows where the mesh covers it.
    Own,
    // The mesh is painted over the quad, in the same pass.
    Over,
    // An earlier quad had the mesh painted over it: this one goes in between.
    Between,
};

class QuadPrograms final {
public:
    static constexpr int cImageUnit = 0;
    static constexpr int cSecondUnit = 1;
    // Unit 2 is left for the target.
    static constexpr int cLineArtUnit = 3;

    explicit QuadPrograms(ProgramCache& cache) : _cache(cache) {}

    // Selects the batch's program and points its inputs at the batch's quads in the bound array buffer,
    // from the first one given.
    void Use(const DrawBatch& batch, Vec2i targetSize, LineArt lineArt, std::size_t firstQuad);
    // For a program in use that reads coverage. The colour is premultiplied.
    void PlaceLineArt(const MeshCoverage::Lookup& lookup, const Vec4& color) const;

private:
    const GlObject& ProgramFor(const DrawBatch& batch, LineArt lineArt);

    ProgramCache& _cache;
    // By what their fragment shaders differ in.
    std::map<std::tuple<QuadFeatures, std::string, LineArt>, GlObject> _programs;
    unsigned _inUse = 0;
};

}  // namespace Engine
