#include "game/colouring/completion/completion_reward.h"

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "frame/locator/di.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/views/view_manager.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;

bool Offer(std::any request) {
    ViewManager::Instance()->QueueView({.viewName = ViewData::Rewards, .value = std::move(request)});
    return true;
}

}  // namespace

bool ShowCongratulationWindow(const MatchViewData& picture, const MatchProgressPtr& progress) {
    const std::string& id = picture.MatchTypeID();
    if (auto* profiles = DI::TryGet<IProfilesManager>(); profiles && !profiles->IsTutorialRewardGotten()) {
        if (GameConfigsAccessor::GetIntConstant("tutorial_reward_enabled", 1) == 1)
            return Offer(TutorialData{id});
        profiles->ApplyTutorialReward();
        return false;
    }
    if (picture.HasDailyCompletionRewards()) return Offer(DailyMatchData{id});
    if (picture.IsMystery() && progress->reward().empty()) return Offer(MysteryMatchData{id, progress});
    return false;
}

}  // namespace Tindra
