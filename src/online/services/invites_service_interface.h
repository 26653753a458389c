// The client of the backend's invites service, which keeps the player's invite code and referrals.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace invites {
class ActivateInviteCodeResponse;
class GetReferralRewardResponse;
}  // namespace invites

namespace pdata {
class PDataInvites;
}

namespace Orvane {

class IInvitesService {
public:
    virtual ~IInvitesService() = default;

    // Null until it is first loaded.
    virtual const MSPData::PDataInvites* PDataInvites() const = 0;

    virtual void ActivateInviteCode(const std::string& inviteCode,
                                    ResponseCallback<MSInvites::ActivateInviteCodeResponse> callback) = 0;
    virtual void GetReferralReward(ResponseCallback<MSInvites::GetReferralRewardResponse> callback) = 0;
    // The result comes through the event.
    virtual void GetProfile() = 0;

    // Shaped like the other profiles' events, though this one never comes with a diff.
    Engine::Event<const MSPData::PDataInvites&, const MSPData::PDataInvites*> OnPDataInvitesChanged;
};

}  // namespace Orvane
