// The overlay's pixel work, done by compute programs on the graphics card.
#pragma once

#include "engine/render/compute_program.h"
#include "game/colouring/overlay/chunked_foreground.h"

namespace Tindra {

class ForegroundComputeShader final : public ChunkedForeground {
public:
    ForegroundComputeShader(const ForegroundSettings& settings, Engine::Object& root,
                            FragmentTextureCache& masks);

private:
    Engine::TexturePtr GenerateTexture(Engine::Vec2i size) override;
    void UpdateChunk(const Engine::TexturePtr& chunk, const Stamp& stamp) override;

    Engine::ComputeProgram _createWhiteTexture;
    Engine::ComputeProgram _copyTexture;
};

}  // namespace Tindra
