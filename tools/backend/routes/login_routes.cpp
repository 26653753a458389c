/*
 * Creates users and signs them in, both ending with a new session token. Both routes are open,
 * since a caller has no session yet. Registration hands out the device token by which
 * authentication later finds the user.
 */
#include "backend/routes/routes.h"
#include "config_common/custom_errors.pb.h"
#include "login/login.pb.h"

namespace Tindra::Backend {
namespace {

using namespace login;

RegisterResponse Register(const Call& call, const RegisterRequest&) {
    RegisterResponse response;
    response.set_userid(call.accounts.AddUser());
    // The user id must be in the response by now, as both tokens are issued for it.
    response.set_devicetoken(call.accounts.IssueDeviceToken(response.userid()));
    response.set_sessiontoken(call.accounts.IssueSessionToken(response.userid()));
    return response;
}

AuthResponse Authenticate(const Call& call, const AuthRequest& request) {
    // The router sends the code of a Refusal as the status of the answer.
    if (!request.has_device()) throw Refusal{config_common::LoginUnknownMethod};
    const auto userId = call.accounts.UserOfDevice(request.device().devicetoken());
    if (!userId) throw Refusal{config_common::LoginUserNotFound};
    AuthResponse response;
    response.set_userid(*userId);
    // The device token goes back unchanged; only the session token is new.
    response.set_devicetoken(request.device().devicetoken());
    response.set_sessiontoken(call.accounts.IssueSessionToken(*userId));
    return response;
}

}  // namespace

void AddLoginRoutes(Router& router) {
    router.Add("/login/register", Register, Router::Access::Open);
    router.Add("/login/authenticate", Authenticate, Router::Access::Open);
}

}  // namespace Tindra::Backend
