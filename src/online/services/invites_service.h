// Loads the invites profile, activates other players' codes and asks for referral rewards.
#pragma once

#include "online/services/invites_service_interface.h"
#include "online/services/pdata_wrapper.h"
#include "online/transport/service_abstract.h"

namespace invites {
// Needed for TakeProfile's parameter; the interface does not declare it, since its GetProfile
// hands out no response.
class GetProfileResponse;
}

namespace Orvane {

class InvitesService final : public ServiceAbstract, public IInvitesService {
public:
    static constexpr const char* ActivateInviteCodeMethod = "/invites/ActivateInviteCode";
    static constexpr const char* GetReferralRewardMethod = "/invites/GetReferralReward";
    static constexpr const char* GetProfileMethod = "/invites/GetProfile";

    explicit InvitesService(const ServiceContext& context);

    const MSPData::PDataInvites* PDataInvites() const override { return _pdataInvites.PData.get(); }
    void ActivateInviteCode(const std::string& inviteCode,
                            ResponseCallback<MSInvites::ActivateInviteCodeResponse> callback) override;
    void GetReferralReward(ResponseCallback<MSInvites::GetReferralRewardResponse> callback) override;
    void GetProfile() override;

private:
    // False means that an entry came but could not be read. True covers both a profile that was
    // stored and an answer that had none, so it does not prove that PDataInvites is non-null.
    bool TakeProfile(const MSInvites::GetProfileResponse& response);

    // Written in TakeProfile alone, always together with the version that came with the profile.
    PDataWrapper<MSPData::PDataInvites> _pdataInvites;
};

}  // namespace Orvane
