// The look of the offers that float over the picture.
#pragma once

namespace Engine {
class Object;
}

namespace Tindra {

class RewardedTimer;

struct OfferParts {
    RewardedTimer& rewardedTimer;
    Engine::Object& adBreakAnchor;
    Engine::Object& rewardedTimerMatchAnchor;
};

// Takes the two left corners of the area, and the middle of its top edge.
OfferParts BuildOffers(Engine::Object& area);

Engine::Object& BuildAdBreakItem(Engine::Object& parent);
Engine::Object& BuildRewardedTimerMatch(Engine::Object& parent);

}  // namespace Tindra
