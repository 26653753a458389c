// The client of the backend's profiles service, which keeps the shared profile: name, region and settings.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace pdata {
class PDataShared;
}

namespace profiles {
class AgreeWithGDPRResponse;
class ChangeLanguageResponse;
class ChangeNameResponse;
class ChangeRegionResponse;
class ChangeUTCOffsetResponse;
class DeleteClientSettingsResponse;
class GetUsersSettingsResponse;
class SetRatingResponse;
class UpdateClientSettingsResponse;
}  // namespace profiles

namespace Orvane {

// A change has reached the held profile by the time its callback runs.
class IProfileService {
public:
    using ClientSettings = std::vector<std::pair<std::string, std::string>>;  // names and values

    virtual ~IProfileService() = default;

    // Null until it is first loaded.
    virtual const MSPData::PDataShared* PDataShared() const = 0;

    virtual void ChangeName(const std::string& name,
                            ResponseCallback<MSProfiles::ChangeNameResponse> callback) = 0;
    virtual void ChangeRegion(const std::string& region,
                              ResponseCallback<MSProfiles::ChangeRegionResponse> callback) = 0;
    virtual void ChangeLanguage(const std::string& language,
                                ResponseCallback<MSProfiles::ChangeLanguageResponse> callback) = 0;
    virtual void ChangeUTCOffset(int utcOffsetMinutes,
                                 ResponseCallback<MSProfiles::ChangeUTCOffsetResponse> callback) = 0;
    virtual void SetRating(std::uint32_t rating,
                           ResponseCallback<MSProfiles::SetRatingResponse> callback) = 0;
    virtual void GetUsersDetails(const std::vector<std::string>& userIds,
                                 ResponseCallback<MSProfiles::GetUsersSettingsResponse> callback) = 0;
    virtual void UpdateClientSettings(
        const ClientSettings& entries,
        ResponseCallback<MSProfiles::UpdateClientSettingsResponse> callback) = 0;
    virtual void DeleteClientSettings(
        const std::vector<std::string>& names,
        ResponseCallback<MSProfiles::DeleteClientSettingsResponse> callback) = 0;
    virtual void AgreeWithGDPR(bool agreement,
                               ResponseCallback<MSProfiles::AgreeWithGDPRResponse> callback) = 0;

    // The profile, and the diff that changed it, which is null after a load. Copy what you keep.
    Engine::Event<const MSPData::PDataShared&, const MSPData::PDataShared*> OnPDataSharedChanged;
};

}  // namespace Orvane
