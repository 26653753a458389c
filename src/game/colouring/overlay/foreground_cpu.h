// The overlay's pixel work, done in main memory.
#pragma once

#include <vector>

#include "game/catalogue/view_data/painting_mode.h"
#include "game/colouring/overlay/chunked_foreground.h"

namespace Tindra {

class ForegroundCPU final : public ChunkedForeground {
public:
    ForegroundCPU(const ForegroundSettings& settings, Engine::Object& root, FragmentTextureCache& masks,
                  PaintingMode mode);

private:
    Engine::TexturePtr GenerateTexture(Engine::Vec2i size) override;
    void UpdateChunk(const Engine::TexturePtr& chunk, const Stamp& stamp) override;

    Engine::PixelFormat _format;
    std::vector<std::uint8_t> _row;  // A row of the mask being stamped, unpacked.
};

}  // namespace Tindra
