/*
 * Answers with an invite code that is derived, not stored: the first six characters of the user id
 * in upper case, so the id "3fa9c1d2" gives "3FA9C1" every time. The profile travels as serialized
 * bytes inside its entry.
 */
#include "backend/routes.h"
#include "engine/core/ascii.h"
#include "invites/invites.pb.h"
#include "pdata/pdata_invites.pb.h"

namespace Tindra::Backend {
namespace {

constexpr std::size_t cInviteCodeLength = 6;

invites::GetProfileResponse GetProfile(const Call& call, const invites::GetProfileRequest&) {
    pdata::PDataInvites profile;
    profile.mutable_invites()->set_invitecode(
        Engine::Ascii::ToUpper(call.userId.substr(0, cInviteCodeLength)));

    invites::GetProfileResponse response;
    response.mutable_profileentry()->set_version(1);
    response.mutable_profileentry()->set_profile(Orvane::MessageToBytes(profile));
    return response;
}

}  // namespace

void AddInvitesRoutes(Router& router) {
    router.Add("/invites/GetProfile", GetProfile);
}

}  // namespace Tindra::Backend
