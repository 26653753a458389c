/*
 * Answers the invite profile call with a code cut from the caller's own user id, so nothing has to
 * be stored and a user gets the same code each time.
 */
#include "backend/routes/routes.h"
#include "invites/invites.pb.h"
#include "pdata/pdata_invites.pb.h"

namespace Tindra::Backend {
namespace {

constexpr std::size_t cInviteCodeLength = 6;

invites::GetProfileResponse GetProfile(const Call& call, const invites::GetProfileRequest&) {
    // The id "ab12cd34" gives "AB12CD"; an id shorter than the limit is used whole.
    std::string code = call.userId.substr(0, cInviteCodeLength);
    // The letter is taken as unsigned because toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    pdata::PDataInvites profile;
    profile.mutable_invites()->set_invitecode(code);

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
