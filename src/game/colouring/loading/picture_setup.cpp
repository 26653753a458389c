/*
 * Settles a picture's difficulty, level data, texture and painting mode. SetupDifficulty belongs
 * before SetupLevelData: it replaces a positive level that the bundle lacks with 0, and the result
 * is the key by which the level is then taken out.
 */
#include "game/colouring/loading/picture_setup.h"

#include "config_game/config_matches_extras.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "engine/render/texture_loading.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/orvane_analytics.h"
#include "pdata/match_info.pb.h"

namespace Tindra::PictureSetup {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"CoreController"};

int ConfiguredDifficulty(const std::string& matchTypeId) {
    const auto extras = GameConfigsAccessor::Instance()->MatchesTypesExtras();
    const auto found = extras.find(matchTypeId);
    return found == extras.end() ? 0 : found->second->difficultylevel();
}

}  // namespace

int SetupDifficulty(MSPData::MatchProgress& progress, const PictureBundle& bundle) {
    // The configured level counts only while nothing is coloured; after that the stored one is
    // kept, so that the coloured regions still belong to the level they were painted on.
    int difficulty = progress.coloredregions().empty() ? ConfiguredDifficulty(progress.matchid())
                                                       : progress.difficultylevel();
    // With levels 0 and 1 in the bundle, a configured 3 becomes 0.
    if (difficulty > 0 && !bundle.levels.contains(difficulty)) difficulty = 0;
    progress.set_difficultylevel(difficulty);
    return difficulty;
}

LevelData SetupLevelData(int difficulty, PictureBundle& bundle) {
    if (difficulty < 1) {
        cLog.Debug("Using Default Difficulty Level");
    } else {
        cLog.Debug("Easel: Using Difficulty Level №{0}", difficulty);
    }
    // Moves the data out, so each level can be taken only once. Negative values read level 0, and
    // at() throws if the level is not there.
    return std::move(bundle.levels.at(std::max(difficulty, 0)));
}

Task<TextureAndMode> TryGetTextureAndPaintMode(std::optional<std::string> upscaled, PaintingMode mode,
                                               std::string matchTypeId, CancellationToken token) {
    if (mode == PaintingMode::ColorFill) co_return {};
    if (upscaled) {
        TexturePtr texture = co_await DecodeTextureAsync(
            std::move(*upscaled), {.filter = TextureFilter::Mipmapped}, PixelFormat::Rgb, token);
        // An image that fails to decode ends up in the same fallback as a missing one.
        if (texture) co_return {std::move(texture), PaintingMode::Knockout};
    }
    AnalyticsManager::LeaveBreadcrumb("CoreController_NoUpscale",
                                      MakeAnalyticsParams({{"matchTypeID", matchTypeId}}));
    OrvaneAnalytics::LogError(BAErrorReason::reason_no_upscale_inside_bundle, matchTypeId);
    cLog.Error("There is no upscaled image for {0} image with id {1}, switching to color fill painting mode",
               "Knockout", matchTypeId);
    co_return {};
}

}  // namespace Tindra::PictureSetup
