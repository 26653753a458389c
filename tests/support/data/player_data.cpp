/*
 * Puts a real profiles manager behind IProfilesManager and changes the player through it.
 * LoadPlayerData has to run first, because the other functions fetch the bound manager from the
 * locator. Loading and saving take the result of the asynchronous call before they return, so a
 * test can go straight on.
 */
#include "support/data/player_data.h"

#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_reward.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/pdata_loader_repository.h"
#include "data/profiles/rules/profiles_container.h"
#include "diru/diru.pb.h"
#include "frame/analytics/spend_earn_details.h"
#include "frame/locator/di.h"
#include "pdata/match_info.pb.h"

namespace Testing {

using namespace Orvane;

ProfilesManager& LoadPlayerData() {
    const auto profiles = std::make_shared<ProfilesManager>(std::make_shared<PdataLoaderRepository>(),
                                                            std::make_shared<ProfilesContainer>());
    // Unbinding first lets a test load again, with a fresh manager in place of the earlier one.
    DI::Unbind<IProfilesManager>();
    DI::Bind<IProfilesManager>(profiles);
    profiles->LoadAsync({}).Result();
    return *profiles;
}

void SavePlayerData() {
    DI::Get<IProfilesManager>()->SaveAsync({}).Result();
}

void GiveTokens(const std::string& tokenTypeId, std::uint32_t count) {
    MSConfigGame::Reward reward;
    auto& token = *reward.add_tokens();
    token.set_tokentypeid(tokenTypeId);
    token.set_count(count);
    DI::Get<IProfilesManager>()->ApplyReward(reward, {});
}

MatchProgressPtr PaintPicture(const std::string& pictureId, std::uint32_t painted, std::uint32_t allRegions) {
    IProfilesManager& profiles = *DI::Get<IProfilesManager>();
    const auto matchType = GameConfigsAccessor::Instance()->FindMatchType(pictureId);
    MSDiru::StartMatchResponse start;
    start.set_matchid(pictureId);

    // A picture missing from the match types is started with version 0.
    auto progress = profiles.GetCurrentMatchInfo(start, 0, matchType ? matchType->updatedat() : 0);
    progress->set_allregionscount(allRegions);
    // Earlier regions are dropped, so the counts describe the whole picture and not an addition.
    // Painting 3 of 5 stores regions 0, 1 and 2 and leaves it unfinished, while 5 of 5 finishes
    // it.
    progress->clear_coloredregions();
    for (std::uint32_t region = 0; region < painted; ++region) progress->add_coloredregions(region);
    progress->set_isfinished(painted == allRegions);
    profiles.PushCurrentMatch(*progress);
    return progress;
}

}  // namespace Testing
