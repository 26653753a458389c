/*
 * Gathers what one picture needs from the scene payloads, the server and the profile. LoadAsync
 * reads the payloads first, so a missing one throws before any waiting, then gets a match answer,
 * loads the bundle and finally looks up the progress by that answer.
 */
#include "game/colouring/loading/core_game_repository.h"

#include <fmt/format.h>

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "diru/diru.pb.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "game/shared/requests/picture_bundle_loader.h"
#include "online/online_interface.h"
#include "online/services/diru_service_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

// Strings are treated more gently than other types: a placement stored as a number reads as empty,
// but a missing placement still throws.
template <class T>
T Require(const Payloads& payloads, const char* key) {
    if (!payloads.Contains(key))
        throw std::out_of_range(fmt::format("The scene payload \"{0}\" is missing", key));
    if constexpr (std::is_same_v<T, std::string>) {
        if (!payloads.Holds<T>(key)) return {};
    }
    return payloads.Get<T>(key);
}

MatchStartInfo ReadOrigin(const Payloads& payloads) {
    using namespace PayloadKeys;
    return {.IsDailyMatch = Require<bool>(payloads, cStartDailyMatch),
            .IsMatchFromPack = Require<bool>(payloads, cStartMatchFromPack),
            .Placement = Require<std::string>(payloads, cStartMatchPlacement),
            .PosX = Require<int>(payloads, cStartMatchPosX),
            .PosY = Require<int>(payloads, cStartMatchPosY),
            .ScreenId = Require<std::string>(payloads, cStartMatchScreenId),
            .TabId = Require<std::string>(payloads, cStartMatchTabId)};
}

// Without a usable answer from the server the picture starts all the same.
Task<MSDiru::StartMatchResponse> StartMatchAsync(std::string matchTypeID, CancellationToken token) {
    struct Call {
        MSDiru::StartMatchResponse response;
        bool isAnswered = false;
    };
    // Shared with the callback, which may still run after the wait has ended by going offline or
    // by cancellation; a local variable would be gone by then.
    const auto call = std::make_shared<Call>();
    // Filled in beforehand, so this id stands whenever the server is not asked or sends nothing
    // usable.
    call->response.set_matchid(matchTypeID);

    auto* online = DI::Get<IOnline>();
    // The constant defaults to 0, so the server is asked only where the configuration turns it on.
    if (online && !online->IsOfflineMode() &&
        GameConfigsAccessor::GetIntConstant("is_start_match_server_call_enabled", 0) == 1) {
        MSDiru::StartMatchRequest request;
        request.set_matchid(matchTypeID);
        request.set_level(1);
        online->DiruService().StartMatch(request, [call](int, const MSDiru::StartMatchResponse* response) {
            if (response && !response->matchid().empty()) call->response = *response;
            // Set even for an unusable response, or the wait would last until the hub goes offline
            // or the token is cancelled.
            call->isAnswered = true;
        });
        // A hub that goes offline answers nothing any more.
        co_await WaitUntil([call, online] { return call->isAnswered || online->IsOfflineMode(); }, token);
    }
    co_return call->response;
}

}  // namespace

Task<> CoreGameRepository::LoadAsync(CancellationToken token) {
    // A reference into the scene controller, so everything needed is copied out before the first
    // co_await.
    const Payloads& payloads = DI::Get<ISceneController>()->GetPayloads();
    const auto matchTypeID = Require<std::string>(payloads, PayloadKeys::cStartMatchId);
    const auto updatedAt = Require<std::int64_t>(payloads, PayloadKeys::cStartMatchUpdatedAt);
    const auto difficulty = Require<int>(payloads, PayloadKeys::cStartMatchDifficulty);
    _origin = ReadOrigin(payloads);

    const MSDiru::StartMatchResponse response = co_await StartMatchAsync(matchTypeID, token);
    _bundle = co_await LoadPictureBundleAsync(matchTypeID, updatedAt, token);
    _matchProgress = DI::Get<IProfilesManager>()->GetCurrentMatchInfo(response, difficulty, updatedAt);
}

Task<> CoreGameRepository::SaveAsync(CancellationToken) {
    // Gives up only this share of the bundle; the progress and the origin stay readable.
    _bundle.reset();
    return {};
}

}  // namespace Tindra
