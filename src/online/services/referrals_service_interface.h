// The client of the backend's referrals service.
#pragma once

#include <string>

#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace referrals {
class RegisterADIDResponse;
}  // namespace referrals

namespace Orvane {

class IReferralsService {
public:
    virtual ~IReferralsService() = default;

    virtual void RegisterADID(const std::string& adid,
                              ResponseCallback<MSReferrals::RegisterADIDResponse> callback) = 0;
};

}  // namespace Orvane
