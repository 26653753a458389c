/*
 * Clips a tile to the picture and derives its texture coordinates, size and position from the
 * clipped rectangle.
 */
#include "game/colouring/overlay/foreground_chunk.h"

namespace Tindra {

using namespace Engine;

void ForegroundChunk::Show(TexturePtr texture, const PixelRect& area, Vec2i pictureSize) {
    _area = area;
    const PixelRect shown = area.Intersection({{0, 0}, pictureSize});
    const Vec2 corner = shown.position - area.position;
    const Vec2 size = area.size;
    _image.SetSprite({std::move(texture), {corner / size, (corner + Vec2(shown.size)) / size}});
    GetTransform().SetSize(shown.size);
    // The offset of the clipped centre from the picture's centre.
    GetTransform().SetLocalPosition(Vec2(shown.position) + Vec2(shown.size - pictureSize) / 2.0f);
}

}  // namespace Tindra
