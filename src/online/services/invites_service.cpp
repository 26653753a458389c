/*
 * Turns each method into one backend call through the base class. Codes and rewards answer the
 * caller's callback, while GetProfile has none: its answer goes to TakeProfile, which reads the
 * profile, stores it with its version and tells the listeners.
 */
#include "online/services/invites_service.h"

#include "invites/invites.pb.h"
#include "pdata/pdata_invites.pb.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

using namespace MSInvites;

const Engine::Logger cLog{"InvitesService"};

}  // namespace

InvitesService::InvitesService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void InvitesService::ActivateInviteCode(const std::string& inviteCode,
                                        ResponseCallback<ActivateInviteCodeResponse> callback) {
    ActivateInviteCodeRequest request;
    // A protobuf string field must hold valid UTF-8, which the caller's text need not be.
    request.set_invitecode(RepairUtf8(inviteCode));
    Call({.request = {.MethodPath = ActivateInviteCodeMethod},
          .info = "activate invite code",
          .running = "activate invite code is already running"},
         request, std::move(callback));
}

void InvitesService::GetReferralReward(ResponseCallback<GetReferralRewardResponse> callback) {
    Call({.request = {.MethodPath = GetReferralRewardMethod},
          .debug = "get referral reward",
          .running = "get referral reward is already running"},
         GetReferralRewardRequest(), std::move(callback));
}

void InvitesService::GetProfile() {
    Call<GetProfileResponse>(
        {.request = {.MethodPath = GetProfileMethod}, .debug = "get profile"}, GetProfileRequest(),
        [](int code, const GetProfileResponse* response) {
            if (!response) cLog.Error("failed to get invite profile {0}", code);
        },
        std::bind_front(&InvitesService::TakeProfile, this));
}

bool InvitesService::TakeProfile(const GetProfileResponse& response) {
    // An answer without an entry counts as success: the profile held so far stays, and no event is
    // raised.
    if (!response.has_profileentry()) return true;
    auto profile = Read<MSPData::PDataInvites>(response.profileentry().profile());
    // Leaving before Set keeps the last readable profile in place.
    if (!profile) return false;
    _pdataInvites.Set(std::move(*profile), response.profileentry().version());
    // Raised after Set, so a listener that calls PDataInvites already sees the new profile.
    OnPDataInvitesChanged.Raise(*_pdataInvites.PData, nullptr);
    return true;
}

}  // namespace Orvane
