// The white sheet over the picture, out of which painted fragments are cut, or on which they are filled in.
#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"
#include "game/catalogue/view_data/painting_mode.h"
#include "game/colouring/core/fragment_data.h"

namespace Tindra {

class ChunkedForeground;
class ColorGroups;
class FragmentTextureCache;

class ForegroundController final : public Engine::Component {
public:
    explicit ForegroundController(Engine::Object& foregroundRoot, Engine::Vec2i maxChunkSize = {1024, 1024});
    ~ForegroundController() override;

    // Once. Chooses the back end, and knocks out those of the fragments that are painted.
    void Setup(Engine::Vec2i requiredSize, FragmentTextureCache& textureCache,
               std::span<const FragmentData> fragments, const ColorGroups& colorGroups,
               PaintingMode paintingMode);

    // Any number of these in a frame cost one upload of the changed block, when the frame is drawn.
    void KnockOut(const FragmentData& fragment);
    // All white again.
    void ResetImage();

private:
    Engine::Object& _foregroundRoot;
    Engine::Vec2i _maxChunkSize;
    PaintingMode _paintingMode = PaintingMode::Knockout;
    const ColorGroups* _colorGroups = nullptr;
    std::unique_ptr<ChunkedForeground> _foreground;
};

}  // namespace Tindra
