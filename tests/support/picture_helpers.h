// A picture of any number of equal squares, and the payloads that open a picture.
#pragma once

#include "data/bundle/picture_bundle.h"
#include "engine/render/image_codec.h"
#include "frame/scenes/payload.h"
#include "frame/scenes/payload_keys.h"

namespace Testing {

inline Engine::Color GridColor(int colorIndex) {
    return Engine::Color::Hex(0x2060C0 + 0x101000 * colorIndex);
}

// Stripes that slant across byte boundaries, for a mask whose every pixel is checked.
inline bool IsPatterned(int x, int y) {
    return (x * 3 + y * 5) % 7 < 4;
}

inline Tindra::FragmentMask PatternedMask(Engine::Vec2i size) {
    Tindra::FragmentMask mask = Tindra::FragmentMask::Blank(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (IsPatterned(x, y)) mask.Cover(x, y);
        }
    }
    return mask;
}

// Fragments count row by row from the bottom left, and take the colours in turn. The line art is only two
// specks in opposite corners, so that nothing hides a seam.
inline Tindra::PictureBundle GridPicture(Engine::Vec2i cells, int cellSide, int colorCount) {
    using namespace Engine;
    Tindra::PictureBundle bundle;
    Tindra::LevelData& level = bundle.levels[0];
    level.upscaledTexSize = cells * cellSide;
    for (int color = 0; color < colorCount; ++color) level.colors.push_back(GridColor(color));

    Bitmap finished(level.upscaledTexSize, PixelFormat::Rgb);
    const auto side = static_cast<float>(cellSide);
    const float units = side / Tindra::cPixelsPerUnit;
    for (int index = 0; index < cells.x * cells.y; ++index) {
        const Vec2i corner = Vec2i(index % cells.x, index / cells.x) * cellSide;
        level.positions.push_back(level.ToPosition(corner));
        level.colliderPaths.push_back({{{{{0, 0}, {units, 0}, {units, units}, {0, units}}}}});
        level.colorIds.push_back(index % colorCount);
        level.numberData.push_back({level.ToPosition(Vec2(corner) + side / 4), side / 2, side / 2});
        level.textureIDs.push_back(index);
        Tindra::FragmentMask& mask = bundle.masks[index] = Tindra::FragmentMask::Blank(Vec2i(cellSide));
        for (int y = 0; y < cellSide; ++y) {
            for (int x = 0; x < cellSide; ++x) mask.Cover(x, y);
        }
        finished.Fill({corner, Vec2i(cellSide)}, GridColor(index % colorCount));
    }
    bundle.upscaled = EncodePng(finished);

    const Vec2 half = Vec2(level.upscaledTexSize) / 2.0f;
    bundle.outline = {
        {-half, -half + Vec2(1, 0), -half + Vec2(0, 1), half, half - Vec2(1, 0), half - Vec2(0, 1)},
        {0, 1, 2, 3, 4, 5}};
    return bundle;
}

inline Orvane::Payloads PicturePayloads(const std::string& pictureId, std::int64_t updatedAt) {
    using namespace Orvane::PayloadKeys;
    return {{cStartMatchId, pictureId}, {cStartMatchDifficulty, 0},   {cStartMatchUpdatedAt, updatedAt},
            {cStartDailyMatch, false},  {cStartMatchFromPack, false}, {cStartMatchPlacement, "gallery"},
            {cStartMatchPosX, 1},       {cStartMatchPosY, 2},         {cStartMatchScreenId, "library"},
            {cStartMatchTabId, "all"}};
}

}  // namespace Testing
