// A texture, or a part of one.
#pragma once

#include "engine/render/texture.h"

namespace Engine {

struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};

    static Sprite Region(TexturePtr texture, const PixelRect& area) {
        const Vec2 size = texture->Size();
        return {std::move(texture), {Vec2(area.position) / size, Vec2(area.End()) / size}};
    }

    // In pixels of the texture; zero without one.
    Vec2 Size() const { return texture ? uv.Size() * Vec2(texture->Size()) : Vec2(0); }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine
