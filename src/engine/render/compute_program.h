// A program that writes a texture on the graphics card (OpenGL ES 3.1).
#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"

namespace Engine {

class ComputeProgram final {
public:
    // Needs a graphics context, and makes one if there is none yet.
    static bool IsSupported();

    // GLSL ES 3.10 without the version line. Its output is
    // `layout(rgba8, binding = 0) writeonly uniform highp image2D`, with premultiplied alpha.
    explicit ComputeProgram(std::string source) : _source(std::move(source)) {}

    // A `uniform vec4`, and a `uniform sampler2D`.
    void Set(const std::string& name, Vec4 value) { _values[name] = value; }
    void SetTexture(const std::string& name, TexturePtr texture) { _textures[name] = std::move(texture); }

    // `output` is an RGBA texture. Throws std::runtime_error when the source does not compile.
    void Dispatch(const TexturePtr& output, Vec2i groups) const;

private:
    friend class GraphicsDevice;

    std::string _source;
    std::map<std::string, Vec4> _values;
    std::map<std::string, TexturePtr> _textures;
};

}  // namespace Engine
