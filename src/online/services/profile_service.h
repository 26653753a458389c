// Loads the shared profile, keeps it in step with the server's diffs, and asks for changes to it.
#pragma once

#include "online/services/pdata_wrapper.h"
#include "online/services/profile_service_interface.h"
#include "online/transport/service_abstract.h"

namespace profiles {
class GetProfileResponse;
}

namespace Orvane {

class ProfileService final : public ServiceAbstract, public IProfileService {
public:
    static constexpr const char* GetProfileMethod = "/profiles/GetProfile";
    static constexpr const char* ChangeNameMethod = "/profiles/ChangeName";
    static constexpr const char* ChangeLanguageMethod = "/profiles/ChangeLanguage";
    static constexpr const char* ChangeUTCOffsetMethod = "/profiles/ChangeUTCOffset";
    static constexpr const char* ChangeRegionMethod = "/profiles/ChangeRegion";
    static constexpr const char* SetRatingMethod = "/profiles/SetRating";
    static constexpr const char* GetUsersSettingsMethod = "/profiles/GetUsersSettings";
    static constexpr const char* UpdateClientSettingsMethod = "/profiles/UpdateClientSettings";
    static constexpr const char* DeleteClientSettingsMethod = "/profiles/DeleteClientSettings";
    static constexpr const char* AgreeWithGDPRMethod = "/profiles/AgreeWithGDPR";

    explicit ProfileService(const ServiceContext& context);

    const MSPData::PDataShared* PDataShared() const override { return _pdataShared.PData.get(); }
    void GetProfiles();

    void ChangeName(const std::string& name,
                    ResponseCallback<MSProfiles::ChangeNameResponse> callback) override;
    void ChangeRegion(const std::string& region,
                      ResponseCallback<MSProfiles::ChangeRegionResponse> callback) override;
    void ChangeLanguage(const std::string& language,
                        ResponseCallback<MSProfiles::ChangeLanguageResponse> callback) override;
    void ChangeUTCOffset(int utcOffsetMinutes,
                         ResponseCallback<MSProfiles::ChangeUTCOffsetResponse> callback) override;
    void SetRating(std::uint32_t rating, ResponseCallback<MSProfiles::SetRatingResponse> callback) override;
    void GetUsersDetails(const std::vector<std::string>& userIds,
                         ResponseCallback<MSProfiles::GetUsersSettingsResponse> callback) override;
    void UpdateClientSettings(const ClientSettings& entries,
                              ResponseCallback<MSProfiles::UpdateClientSettingsResponse> callback) override;
    void DeleteClientSettings(const std::vector<std::string>& names,
                              ResponseCallback<MSProfiles::DeleteClientSettingsResponse> callback) override;
    void AgreeWithGDPR(bool agreement, ResponseCallback<MSProfiles::AgreeWithGDPRResponse> callback) override;

    using ServiceAbstract::Notify;
    void Notify(const MSEvents::Event& serverEvent) override;

    // After every answer to GetProfiles, with whether it succeeded.
    Engine::Event<bool> OnPDataLoaded;

private:
    template <class Response>
    void Change(const Operation& operation, const ProtoMessage& request, ResponseCallback<Response> callback);
    bool TakeProfile(const MSProfiles::GetProfileResponse& response);
    // False when the diff cannot be read.
    bool ApplyPDataDiff(const std::string& bytes, bool fromEvent);

    PDataWrapper<MSPData::PDataShared> _pdataShared;
};

}  // namespace Orvane
