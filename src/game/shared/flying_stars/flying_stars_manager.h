// Sends stars from where something was earned to the counter that receives it.
#pragma once

#include <vector>

#include "game/shared/flying_stars/base_flying_star.h"

namespace Tindra {

// Stars fly from and to the middle of its rectangle. The object of a target receives them.
struct PredefinedPoint {
    std::string Key;
    Engine::Handle<Engine::Object> Target;
};

// The stars fly in its own rectangle, unless a parent is given.
class FlyingStarsManager final : public Engine::Component {
public:
    // The kinds of star.
    static constexpr const char* FlyingStarExperience = "FlyingStar - Experience";
    static constexpr const char* FlyingStarWand = "FlyingStar - Wand";
    static constexpr const char* FlyingStarRewardedHint = "FlyingStar - Rewarded Hint";
    static constexpr const char* FlyingStarRewardedWand = "FlyingStar - Rewarded Wand";
    static constexpr const char* FlyingStarRewardedNoAds = "FlyingStar - Rewarded NoAds";
    static constexpr const char* FlyingStarRewardedMetaHint = "FlyingStar - Rewarded Hint Meta";
    static constexpr const char* FlyingStarRewardedMetaWand = "FlyingStar - Rewarded Wand Meta";

    // The keys of points.
    static constexpr const char* CoreProgress = "TargetCoreProgress";
    static constexpr const char* CoreWand = "OriginCoreWand";
    static constexpr const char* CoreRewarded = "RewardedTimerReceive";
    static constexpr const char* CoreTargetRewardedHint = "TargetCoreRewardedHint";
    static constexpr const char* CoreTargetRewardedWand = "TargetCoreRewardedWand";
    static constexpr const char* MetaTargetWand = "Wands";
    static constexpr const char* MetaTargetHint = "Hints";
    static constexpr const char* DefaultOrigin = "DefaultOrigin";

    // Null in a scene without one.
    static FlyingStarsManager* Instance();

    explicit FlyingStarsManager(Engine::Pool& pool) : _pool(pool) {}

    // For the scene's layout. The targets are, in this order, the hints, the wands and the picture's
    // progress, as far as the scene has them. A key used twice throws `std::invalid_argument`.
    void SetPredefinedPoints(std::vector<PredefinedPoint> targets, std::vector<PredefinedPoint> origins);
    // Later stars for that target go to another object.
    void MoveTarget(const std::string& key, Engine::Object& target);

    // An unknown index or key throws `std::out_of_range`. These two start where the pointer last was.
    BaseFlyingStar& Drop(const std::string& starType, int targetPredefinedPointIndex);
    BaseFlyingStar& Drop(const std::string& starType, Engine::Object& target);

    BaseFlyingStar& Drop(const std::string& starType, Engine::Vec2 fromScreenPosition,
                         int targetPredefinedPointIndex);
    BaseFlyingStar& Drop(const std::string& starType, int originPredefinedPointIndex,
                         Engine::Vec2 toScreenPosition);
    BaseFlyingStar& Drop(const std::string& starType, const std::string& originKey,
                         const std::string& targetKey, Engine::Object* parent = nullptr);

private:
    void OnCreate() override;

    // Between two positions on the screen.
    BaseFlyingStar& SpawnWithKey(const std::string& starType, Engine::Vec2 from, Engine::Vec2 to,
                                 Engine::Object* receiver, Engine::Object* parent = nullptr);

    Engine::Pool& _pool;
    std::vector<PredefinedPoint> _predefinedTargetPoints;
    std::vector<PredefinedPoint> _predefinedOriginPoints;
    std::unordered_map<std::string, Engine::Handle<Engine::Object>> _predefinedMap;
};

// A layer over the whole parent, with the manager and a pool of every kind of star.
FlyingStarsManager& BuildFlyingStars(Engine::Object& parent);

}  // namespace Tindra
