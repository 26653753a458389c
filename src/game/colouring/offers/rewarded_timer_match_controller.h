// Offers a bonus picture for an ad from time to time, each time one that the player does not own.
#pragma once

#include "data/configs/game_configs_accessor.h"
#include "engine/core/handle.h"
#include "engine/tasks/task.h"

namespace Engine {
class Object;
}

namespace Tindra {

class UIRewardedTimerMatch;

// The offers run from its creation until it is destroyed or the pool has nothing left.
class RewardedTimerMatchController final {
public:
    RewardedTimerMatchController(Orvane::ConfigPtr<MSConfigGame::RewardedChainType> config,
                                 Engine::Object& parent);
    ~RewardedTimerMatchController();

    // Draws from the pool, and repeats none in a run of the game until it must. Empty when all are owned.
    static std::string GetMatchToShow(const std::string& poolName);

private:
    void StartOffers(int firstDelay);
    void EndOffer();
    Engine::Task<> OfferAsync(int firstDelay);
    void OnTimerClicked();
    Engine::Task<> ClaimAsync(bool isFree);

    Orvane::ConfigPtr<MSConfigGame::RewardedChainType> _config;
    Engine::Object& _parent;
    Engine::Handle<UIRewardedTimerMatch> _rewardedTimerMatch;
    Engine::Subscription _clicked;
    std::string _matchToShow;
    Engine::TaskScope _offering;
    Engine::TaskScope _claiming;
};

}  // namespace Tindra
