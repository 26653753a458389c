#include "game/colouring/completion/completion_reward.h"

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/scene/object.h"
#include "frame/locator/di.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/rewards/reward_offer.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/rewards/ui_congratulations_window.h"
#include "game/shared/views/view_manager.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;

// Owed until the player settles it in its window: a quit, the end of the scene or of the whole game (a
// restart ends the scene too) pays it as a direct claim. Once the window shows, both hold the window's offer,
// so only the first claim counts.
class OwedReward final : public Engine::Component {
public:
    explicit OwedReward(const std::any& request) : _offer(std::make_shared<RewardOffer>(request)) {}

    // A window that comes up after its reward was paid, as after a quit, must not pay it again.
    void Adopt(std::shared_ptr<RewardOffer> offer) {
        if (_offer->IsSettled()) offer->Decline();
        _offer = std::move(offer);
    }

private:
    void OnQuit() override { Pay(); }
    void OnDestroy() override { Pay(); }
    // Once the game quits, the inventory has gone and the quit has paid.
    void Pay() {
        if (!_offer->IsSettled() && PlayerInventory::Instance()) _offer->Claim(false);
    }

    std::shared_ptr<RewardOffer> _offer;
};

bool Offer(std::any request) {
    ViewManager& views = *ViewManager::Instance();
    const Engine::Handle owed(views.GetObject().AddChild("Owed reward").Add<OwedReward>(request));
    views.QueueView({.viewName = ViewData::Rewards,
                     .value = std::move(request),
                     .OnShowCallback =
                         [owed, &views] {
                             const auto* window =
                                 dynamic_cast<UICongratulationsWindow*>(views.FindView(ViewData::Rewards));
                             if (owed && window) owed->Adopt(window->Offer());
                         },
                     .OnHideCallback =
                         [owed] {
                             if (owed) owed->GetObject().Destroy();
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
