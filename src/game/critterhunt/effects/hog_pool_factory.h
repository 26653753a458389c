// The short-lived things of the hidden-pet scene, from the scene's pool.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/stage.h"
#include "game/critterhunt/effects/miss_click_vfx.h"
#include "game/critterhunt/effects/reward_label_item.h"
#include "game/critterhunt/effects/throw_bone_booster_view.h"

namespace Tindra {

// Spawning throws in a scene without the pool.
struct HogPoolFactory {
    // These strings are the pool's lookup keys, so a change here must be matched where the pool
    // and its entries are registered.
    static constexpr const char* PoolName = "HogPool";
    static constexpr const char* RewardLabel = "RewardLabel";
    static constexpr const char* MissClickVFX = "MissClickVFX";
    static constexpr const char* ThrowBoneBoosterView = "ThrowBoneBooster";

    static RewardLabelItem& SpawnRewardLabel(Engine::Object& parent) {
        return Spawn<RewardLabelItem>(RewardLabel, parent);
    }
    // Without a parent the cross goes under the stage's root.
    static MissClickVfx& SpawnMissClickFx(Engine::Object& parent = Engine::Stage::Root()) {
        return Spawn<MissClickVfx>(MissClickVFX, parent);
    }
    // The class is written with its namespace because the constant of the same name hides it
    // inside this struct.
    static Tindra::ThrowBoneBoosterView& SpawnThrowBoneBoosterView(Engine::Object& parent) {
        return Spawn<Tindra::ThrowBoneBoosterView>(ThrowBoneBoosterView, parent);
    }

    template <class T>
    static T& Spawn(const std::string& key, Engine::Object& parent) {
        return Engine::Handle(Engine::Pool::Named(PoolName))->Spawn<T>(key, parent);
    }

    // Unlike spawning, this does nothing when the pool is gone, so an effect that ends while the
    // scene is being torn down causes no failure.
    static void DeSpawn(Engine::Object& target) {
        if (Engine::Pool::Named(PoolName)) Engine::Pool::Despawn(target);
    }
};

}  // namespace Tindra
