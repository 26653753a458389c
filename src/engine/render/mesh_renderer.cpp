/*
 * Each draw hands the draw list the object's current world transform with the mesh and its colour.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace Engine {

void MeshRenderer::Draw(DrawList& list) {
    list.AddMesh(GetTransform().ToWorld(), _mesh, _color);
}

}  // namespace Engine
