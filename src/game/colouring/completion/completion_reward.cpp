#include "game/colouring/completion/completion_reward.h"

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/scene/object.h"
#include "frame/locator/di.h"
#include "game/shared/rewards/reward_offer.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/views/view_manager.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;

// A window behind another popup has not been seen yet, so a quit before it shows pays it as a direct claim.
class UnshownReward final : public Engine::Component {
public:
    explicit UnshownReward(std::any request) : _request(std::move(request)) {}

private:
    void OnQuit() override { RewardOffer(_request).Claim(false); }

    std::any _request;
};

bool Offer(std::any request) {
    ViewManager& views = *ViewManager::Instance();
    const Engine::Handle pledge(views.GetObject().AddChild("Unshown reward"));
    pledge->Add<UnshownReward>(request);
    views.QueueView({.viewName = ViewData::Rewards, .value = std::move(request), .OnShowCallback = [pledge] {
                         pledge->Destroy();
                     }});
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
