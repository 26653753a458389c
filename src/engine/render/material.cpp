/*
 * Packs a shader's named properties one after another into a fixed array of floats, and finds them
 * again by adding up the components before each.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

struct Slot {
    int offset = 0;
    int components = 0;
};

// After a vec3 and a float, the third property starts at 4. If a name occurs twice, the first
// wins.
Slot SlotOf(const Shader& shader, std::string_view name) {
    int offset = 0;
    for (const ShaderProperty& property : shader.properties) {
        if (property.name == name) return {offset, property.components};
        offset += property.components;
    }
    throw std::invalid_argument(fmt::format("The shader has no property {}", name));
}

}  // namespace

// The shader must not be null. The limit checked here keeps the slots of Set and Get within
// `_values`.
Material::Material(ShaderPtr shader) : _shader(std::move(shader)) {
    int components = 0;
    for (const ShaderProperty& property : _shader->properties) components += property.components;
    if (components > Shader::cMaxComponents)
        throw std::invalid_argument("The shader has too many properties");
}

void Material::Set(std::string_view name, Vec4 value) {
    const Slot slot = SlotOf(*_shader, name);
    // Components beyond the property's own are dropped, so neighbours stay untouched; Get returns
    // them as 0.
    for (int i = 0; i < slot.components; ++i) _values[slot.offset + i] = value[i];
}

Vec4 Material::Get(std::string_view name) const {
    const Slot slot = SlotOf(*_shader, name);
    Vec4 value(0);
    for (int i = 0; i < slot.components; ++i) value[i] = _values[slot.offset + i];
    return value;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    if (name != _shader->textureName) {
        throw std::invalid_argument(fmt::format("The shader has no texture {}", name));
    }
    _texture = std::move(texture);
}

}  // namespace Engine
