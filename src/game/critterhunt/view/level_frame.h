// Mounts a level like a picture: a white frame on a cloth of paw prints, since the camera looks past its
// edges.
#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Tindra {

// Drawn over the scenery, so that it also trims the props that overhang.
class LevelFrame final : public Engine::Drawable {
public:
    // The area is in the world, and the colour tints the cloth.
    LevelFrame(const Engine::Rect& area, const Engine::Color& surround);

    void Draw(Engine::DrawList& list) override;

private:
    void DrawPawPrints(Engine::DrawList& list, const Engine::Rect& view) const;

    Engine::Rect _area;
    Engine::Color _cloth;
    Engine::Sprite _paw;
};

}  // namespace Tindra
