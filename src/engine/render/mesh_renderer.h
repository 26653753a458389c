// Shows a mesh in one colour, in its object's space.
#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace Engine {

class MeshRenderer final : public Drawable {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, const Color& color = Color::Black())
        : _mesh(std::move(mesh)), _color(color) {}

    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void Draw(DrawList& list) override;

private:
    MeshPtr _mesh;
    Color _color;
};

}  // namespace Engine
