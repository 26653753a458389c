/*
 * Moves a picture's progress from the scene payloads into the player's profile. Destroying the
 * feature runs SaveAsync, which picks up what CoreNavigation stored and pushes it to the profiles
 * manager; if a piece is missing, it ends without a push.
 */
#include "game/colouring/loading/complete_match_feature.h"

#include "data/profiles/profiles_manager_interface.h"
#include "engine/log/logger.h"
#include "frame/locator/di.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"CompleteMatchRepository"};

}  // namespace

Task<> CompleteMatchRepository::SaveAsync(CancellationToken) {
    using namespace PayloadKeys;
    const auto* scenes = DI::Get<ISceneController>();
    if (!scenes) co_return;
    const Payloads& payloads = scenes->GetPayloads();
    // The progress must have the right type, but the daily flag need only be present: one of
    // another type reads as false below.
    if (!payloads.Holds<MatchProgressPtr>(cCompleteMatchData) || !payloads.Contains(cCompleteMatchIsDaily))
        co_return;
    const auto progress = payloads.Get<MatchProgressPtr>(cCompleteMatchData);
    if (!progress) co_return;

    auto* profiles = DI::TryGet<IProfilesManager>();
    if (!profiles) {
        cLog.Error(
            "_profilesManager.Value was null during Save() call, PushCurrentMatch(matchProgress) was "
            "ignored....");
        co_return;
    }
    profiles->PushCurrentMatch(*progress);

    // Used only for the log line; the push does not depend on it.
    const bool isDaily =
        payloads.Holds<bool>(cCompleteMatchIsDaily) && payloads.Get<bool>(cCompleteMatchIsDaily);
    cLog.Debug("-------------> successfully complete match {0} isDaily:{1} isFinished:{2}",
               progress->matchid(), isDaily, progress->isfinished());
}

std::shared_ptr<IFeature> CompleteMatchFeatureInstaller::Create() {
    const auto repository = std::make_shared<CompleteMatchRepository>();
    const auto feature = std::make_shared<CompleteMatchFeature>(repository);
    DI::Bind<ICompleteMatchRepository>(repository);
    DI::Bind<ICompleteMatchFeature>(feature);
    return feature;
}

// The feature holds its own shared pointer to the repository, so unbinding does not take it away
// from a feature that is still alive.
void CompleteMatchFeatureInstaller::Dispose() {
    DI::Unbind<ICompleteMatchRepository>();
    DI::Unbind<ICompleteMatchFeature>();
}

}  // namespace Tindra
