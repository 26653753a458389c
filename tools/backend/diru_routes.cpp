/*
 * Serves two profiles of the signed-in player: a game base built anew for each request, and a
 * wallet kept as the entry that the client sent, without looking into its payload. Both go out
 * through ResponseWith. Starting a match only echoes its id.
 */
#include "backend/routes.h"
#include "diru/diru.pb.h"
#include "pdata/pdata_game_base.pb.h"

namespace Tindra::Backend {
namespace {

using namespace diru;

constexpr const char* cWalletRecord = "wallet";

// Records are found by the session's user, so a message that names somebody else is refused rather
// than answered with the wrong player's data.
void RequireOwner(const Call& call, const auto& request) {
    if (request.userid() != call.userId) throw Refusal{cForbidden};
}

GetProfileResponse ResponseWith(const Call& call, ProfileType type, ProfileEntry entry) {
    // Set on every answer, since the empty entry of a new player carries no type of its own.
    entry.set_profileid(type);
    GetProfileResponse response;
    response.set_userid(call.userId);
    (*response.mutable_profiles())[type] = std::move(entry);
    return response;
}

// Only competitions would change a game base, and this server holds none.
GetProfileResponse GetGameBase(const Call& call, const GetProfileRequest& request) {
    RequireOwner(call, request);
    pdata::PDataGameBase gameBase;
    gameBase.mutable_version()->set_ver(1);
    // These two calls mark the messages as present though empty, which a client can tell from
    // absent ones.
    gameBase.mutable_tokens();
    gameBase.mutable_competitions();
    ProfileEntry entry;
    entry.set_version(1);
    entry.set_payload(Orvane::MessageToBytes(gameBase));
    return ResponseWith(call, ProfileTypeGameBase, entry);
}

// The wallet is the client's: it comes back as it was sent, and empty for a new player.
GetProfileResponse GetWallet(const Call& call, const GetProfileCSRequest& request) {
    RequireOwner(call, request);
    return ResponseWith(call, ProfileTypeWallet,
                        call.accounts.Load<ProfileEntry>(call.userId, cWalletRecord));
}

UpdateProfileResponse UpdateWallet(const Call& call, const UpdateProfileRequest& request) {
    RequireOwner(call, request);
    // Must come before at(), which may not be called for a missing key. Any other profile in the
    // request is ignored.
    if (!request.profiles().contains(ProfileTypeWallet)) throw Refusal{cBadRequest};
    call.accounts.Save(call.userId, cWalletRecord, request.profiles().at(ProfileTypeWallet));
    UpdateProfileResponse response;
    response.set_userid(call.userId);
    return response;
}

StartMatchResponse StartMatch(const Call&, const StartMatchRequest& request) {
    StartMatchResponse response;
    response.set_matchid(request.matchid());
    return response;
}

}  // namespace

void AddDiruRoutes(Router& router) {
    router.Add("/diru/GetProfile", GetGameBase);
    router.Add("/diru/GetProfileCS", GetWallet);
    router.Add("/diru/UpdateProfileCS", UpdateWallet);
    router.Add("/diru/StartMatch", StartMatch);
}

}  // namespace Tindra::Backend
