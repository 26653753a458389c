// Tells the backend each new id that the attribution service gives this install.
#pragma once

#include "online/services/referrals_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

class ReferralsService final : public ServiceAbstract, public IReferralsService {
public:
    static constexpr const char* RegisterADIDMethod = "/referrals/RegisterADID";

    explicit ReferralsService(const ServiceContext& context);

    void RegisterADID(const std::string& adid,
                      ResponseCallback<MSReferrals::RegisterADIDResponse> callback) override;
    void Dispose() override;

private:
    void OnAdid(const std::string& adid);

    Engine::Subscription _adidReported;
};

}  // namespace Orvane
