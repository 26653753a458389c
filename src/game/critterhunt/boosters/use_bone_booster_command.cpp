/*
 * Takes a bone from the pool and runs it in two stages: the caller waits for its setup, while the
 * flight, the return to the pool and OnCompleted follow in a task of their own.
 */
#include "game/critterhunt/boosters/use_bone_booster_command.h"

#include "game/critterhunt/effects/hog_pool_factory.h"

namespace Tindra {

using namespace Engine;

Task<> UseBoneBoosterCommand::ExecuteAsync(UseBoneBoosterData data, CancellationToken token) {
    const Handle bone = HogPoolFactory::SpawnThrowBoneBoosterView(*data.From);
    CallOnce(data.OnStarted);
    co_await bone->Initialize(*data.From, data.WithAnimation);
    // This is the last use of the data here; the flight owns it from now on.
    Tasks().Start(FlyAsync(bone, std::move(data), token));
}

Task<> UseBoneBoosterCommand::FlyAsync(Handle<ThrowBoneBoosterView> bone, UseBoneBoosterData data,
                                       CancellationToken token) {
    co_await bone->MoveTo(data.To, token);
    HogPoolFactory::DeSpawn(bone->GetObject());
    CallOnce(data.OnCompleted);
}

}  // namespace Tindra
