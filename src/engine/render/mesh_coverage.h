// Anti-aliases a mesh by drawing it, enlarged, into a one-channel layer that is then averaged down.
// Unlike feathered edges this is right for overlapping triangles and for lines thinner than a pixel.
#pragma once

#include <unordered_map>

#include "engine/render/gl_object.h"
#include "engine/render/mesh.h"

namespace Engine {

class MeshCoverage final {
public:
    // Leaves the layer bound to the texture unit, and the framebuffer, viewport and buffers changed. The
    // layer is kept, so a mesh that has not moved costs nothing here.
    void Prepare(int unit, const MeshPtr& mesh, const Affine& toPixels, Vec2i targetSize);

    void ReleaseUnused();

private:
    struct Buffers {
        std::weak_ptr<const Mesh> owner;
        GlObject array;
        GlObject vertices;
        GlObject indices;
        // Of each run of triangles, so that those out of view can be left out.
        std::vector<Rect> runBounds;
    };

    void Resize(Vec2i targetSize);
    const Buffers& BindBuffers(const MeshPtr& mesh);

    std::unordered_map<const Mesh*, Buffers> _buffers;
    GlObject _program;
    GlObject _layer;
    GlObject _framebuffer;
    Vec2i _layerSize{0};
    Vec2i _targetSize{0};
    std::weak_ptr<const Mesh> _drawnMesh;
    Affine _drawnToPixels;
};

}  // namespace Engine
