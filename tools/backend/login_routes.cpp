/*
 * Turns device tokens and social identities into user ids, and gives a session token to whoever
 * registers or signs in. A link is kept in two places, the owner entry in the accounts and the
 * linked id in the user's shared profile, and SetLink changes both together. An identity has at
 * most one owner, and a user at most one identity of each social type.
 */
#include "backend/routes.h"
#include "backend/server.h"
#include "backend/shared_profile.h"
#include "config_common/custom_errors.pb.h"
#include "login/login.pb.h"
#include "online/social/social_type.h"
#include "platform/desktop/sign_in/test_identity.h"

namespace Tindra::Backend {
namespace {

using namespace login;
using namespace config_common;
using namespace Orvane::SocialType;
namespace TestIdentity = Platform::TestIdentity;

// No real service can be asked from here, so only test tokens name anybody.
Identity IdentityIn(const auto& request) {
    const std::string_view prefix = TestIdentity::cTokenPrefix;
    if (request.socialtype() != Facebook && request.socialtype() != GooglePlay)
        throw Refusal{LoginUnknownMethod};
    // A bare prefix is refused too, since it would give an empty id, which SetLink takes as a
    // request to unlink.
    if (!request.socialtoken().starts_with(prefix) || request.socialtoken() == prefix)
        throw Refusal{LoginSocialUserNotFound};
    return {request.socialtype(), request.socialtoken().substr(prefix.size())};
}

std::string Found(const std::optional<std::string>& userId) {
    if (!userId) throw Refusal{LoginUserNotFound};
    return *userId;
}

// In place of the user's earlier identity of that type. An empty id unlinks.
void SetLink(const Call& call, const std::string& userId, const Identity& identity) {
    SharedProfile profile(call.accounts, userId);
    auto& links = *profile.ChangeSettings().mutable_linkstosocialnetworksdata();
    const bool isNetwork = identity.socialType == Facebook;
    // References into the profile, so the assignments below edit it directly. Until then linkedId
    // still holds the earlier id.
    std::string& linkedId = isNetwork ? *links.mutable_facebookid() : *links.mutable_googleplayerid();
    std::string& linkedName = isNetwork ? *links.mutable_facebookname() : *links.mutable_googleplayername();

    // The old entry goes first, or the earlier identity could still sign in. Linking "7" again
    // when "7" is already linked removes the entry and puts it back; in the opposite order it
    // would end up without an owner.
    call.accounts.SetOwner({identity.socialType, linkedId}, std::nullopt);
    if (!identity.socialId.empty()) call.accounts.SetOwner(identity, userId);
    linkedId = identity.socialId;
    linkedName = linkedId.empty() ? "" : TestIdentity::cName;
    call.server.Push(userId, events::ETProfilesPDataDiff, profile.Commit());
}

RegisterResponse Register(const Call& call, const RegisterRequest& request) {
    const auto identity = request.has_social() ? std::optional(IdentityIn(request.social())) : std::nullopt;
    const auto owner = identity ? call.accounts.OwnerOf(*identity) : std::nullopt;
    RegisterResponse response;
    // An identity that already has an owner brings back that user, and no new one is added.
    response.set_userid(owner ? *owner : call.accounts.AddUser());
    if (identity && !owner) SetLink(call, response.userid(), *identity);
    // Earlier device tokens of the user keep working, as issuing one removes none.
    response.set_devicetoken(call.accounts.IssueDeviceToken(response.userid()));
    response.set_sessiontoken(call.accounts.IssueSessionToken(response.userid()));
    return response;
}

AuthResponse Authenticate(const Call& call, const AuthRequest& request) {
    AuthResponse response;
    if (request.has_device()) {
        response.set_userid(Found(call.accounts.UserOfDevice(request.device().devicetoken())));
        // A known device keeps its token, while a social sign-in gets a new one.
        response.set_devicetoken(request.device().devicetoken());
    } else {
        response.set_userid(Found(call.accounts.OwnerOf(IdentityIn(request.social()))));
        response.set_devicetoken(call.accounts.IssueDeviceToken(response.userid()));
    }
    response.set_sessiontoken(call.accounts.IssueSessionToken(response.userid()));
    return response;
}

GetSocialInfoResponse GetSocialInfo(const Call& call, const GetSocialInfoRequest& request) {
    GetSocialInfoResponse response;
    response.set_userid(Found(call.accounts.OwnerOf(IdentityIn(request))));
    return response;
}

LinkSocialResponse LinkSocial(const Call& call, const LinkSocialRequest& request) {
    const Identity identity = IdentityIn(request);
    if (const auto owner = call.accounts.OwnerOf(identity); owner && *owner != call.userId) {
        if (!request.forcelink()) throw Refusal{cForbidden};
        // Unlinks the owner first. Otherwise the owner's profile would still hold this id, and a
        // later unlink there would delete the entry that now belongs to the caller.
        SetLink(call, *owner, {identity.socialType, ""});
    }
    SetLink(call, call.userId, identity);
    LinkSocialResponse response;
    response.set_socialtype(identity.socialType);
    response.set_socialid(identity.socialId);
    return response;
}

UnlinkSocialResponse UnlinkSocial(const Call& call, const UnlinkSocialRequest& request) {
    // Checked here because the request is read without IdentityIn, which needs a token.
    if (request.socialtype() != Facebook && request.socialtype() != GooglePlay)
        throw Refusal{LoginUnknownMethod};
    SetLink(call, call.userId, {request.socialtype(), ""});
    return {};
}

}  // namespace

void AddLoginRoutes(Router& router) {
    router.Add("/login/register", Register, Router::Access::Open);
    router.Add("/login/authenticate", Authenticate, Router::Access::Open);
    router.Add("/login/GetSocialInfo", GetSocialInfo);
    router.Add("/login/LinkSocial", LinkSocial);
    router.Add("/login/UnlinkSocial", UnlinkSocial);
}

}  // namespace Tindra::Backend
