// Chooses from a bundle what this player is to paint: which level description, and in which mode.
#pragma once

#include "data/bundle/picture_bundle.h"
#include "data/profiles/records/profile_types.h"
#include "engine/render/texture.h"
#include "engine/tasks/task.h"
#include "game/catalogue/view_data/painting_mode.h"

namespace Tindra::PictureSetup {

struct TextureAndMode {
    Engine::TexturePtr texture;  // Null in fill mode.
    PaintingMode mode = PaintingMode::ColorFill;
};

// A begun picture keeps its difficulty; a fresh one takes the configured. It is also written to the progress.
int SetupDifficulty(MSPData::MatchProgress& progress, const PictureBundle& bundle);
// Takes the description out of the bundle.
LevelData SetupLevelData(int difficulty, PictureBundle& bundle);
// Falls back to fill mode when the finished image is missing or does not decode.
Engine::Task<TextureAndMode> TryGetTextureAndPaintMode(std::optional<std::string> upscaled, PaintingMode mode,
                                                       std::string matchTypeId,
                                                       Engine::CancellationToken token);

}  // namespace Tindra::PictureSetup
