// A custom way to colour a rectangle: a shader, and values for its named properties.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

struct ShaderProperty {
    std::string name;
    // 1 to 4: float, vec2, vec3 or vec4.
    int components = 1;
};

struct Shader {
    static constexpr int cMaxComponents = 12;

    // They travel with each rectangle, so materials that differ only in them still share a draw call.
    std::vector<ShaderProperty> properties;
    // The name of a second texture, if the shader needs one besides the sprite's.
    std::string textureName;
    // GLSL ES 3.00 that defines `vec4 Shade(vec2 uv)`, with uv from 0 to 1 across the rectangle. It sees the
    // properties and the second texture by name, and the sprite as `vec4 SampleSprite(vec2 uv)`. Samples and
    // the result have premultiplied alpha; tint and clipping are applied afterwards.
    std::string source;
};

using ShaderPtr = std::shared_ptr<const Shader>;

// Properties start at zero. A name that the shader lacks throws std::invalid_argument.
class Material final {
public:
    explicit Material(ShaderPtr shader);

    void Set(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void Set(std::string_view name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }
    void Set(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, TexturePtr texture);

    Vec4 Get(std::string_view name) const;
    float GetFloat(std::string_view name) const { return Get(name).x; }

    const ShaderPtr& GetShader() const { return _shader; }
    const TexturePtr& GetTexture() const { return _texture; }
    const std::array<float, Shader::cMaxComponents>& Values() const { return _values; }

private:
    ShaderPtr _shader;
    TexturePtr _texture;
    std::array<float, Shader::cMaxComponents> _values{};
};

}  // namespace Engine
