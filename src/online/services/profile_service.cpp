#include "online/services/profile_service.h"

#include "pdata/pdata_shared.pb.h"
#include "profiles/profiles.pb.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

using namespace MSProfiles;

const Engine::Logger cLog{"ProfileService"};

constexpr Engine::Seconds cLoadTimeout{3};

}  // namespace

ProfileService::ProfileService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void ProfileService::GetProfiles() {
    Call<GetProfileResponse>(
        {.request = {.MethodPath = GetProfileMethod, .Timeout = cLoadTimeout}, .debug = "get profile {0}"},
        GetProfileRequest(),
        [this](int code, const GetProfileResponse* response) {
            if (!response) cLog.Error("failed to get profile {0}", code);
            OnPDataLoaded.Raise(response != nullptr);
        },
        std::bind_front(&ProfileService::TakeProfile, this));
}

bool ProfileService::TakeProfile(const GetProfileResponse& response) {
    if (!response.profiles().contains(ProfileTypeOnlineShared)) return true;
    const auto& entry = response.profiles().at(ProfileTypeOnlineShared);
    auto profile = Read<MSPData::PDataShared>(entry.payload());
    if (!profile) return false;
    _pdataShared.Set(std::move(*profile), entry.version());
    OnPDataSharedChanged.Raise(*_pdataShared.PData, nullptr);
    return true;
}

template <class Response>
void ProfileService::Change(const Operation& operation, const ProtoMessage& request,
                            ResponseCallback<Response> callback) {
    Call(operation, request, std::move(callback), [this](const Response& response) {
        return ApplyPDataDiff(response.pdatadiff(), /*fromEvent=*/false);
    });
}

void ProfileService::ChangeName(const std::string& name, ResponseCallback<ChangeNameResponse> callback) {
    ChangeNameRequest request;
    request.set_name(RepairUtf8(name));
    request.set_makeunique(true);
    Change({.request = {.MethodPath = ChangeNameMethod},
            .debug = "change name",
            .running = "change name is already running"},
           request, std::move(callback));
}

void ProfileService::ChangeRegion(const std::string& region,
                                  ResponseCallback<ChangeRegionResponse> callback) {
    ChangeRegionRequest request;
    request.set_region(region);
    Change({.request = {.MethodPath = ChangeRegionMethod},
            .debug = "change region",
            .running = "change region is already running"},
           request, std::move(callback));
}

void ProfileService::ChangeLanguage(const std::string& language,
                                    ResponseCallback<ChangeLanguageResponse> callback) {
    ChangeLanguageRequest request;
    request.set_lang(language);
    Change({.request = {.MethodPath = ChangeLanguageMethod},
            .debug = "change language",
            .running = "change language is already running"},
           request, std::move(callback));
}

void ProfileService::ChangeUTCOffset(int utcOffsetMinutes,
                                     ResponseCallback<ChangeUTCOffsetResponse> callback) {
    ChangeUTCOffsetRequest request;
    request.set_utcoffsetmin(utcOffsetMinutes);
    Change({.request = {.MethodPath = ChangeUTCOffsetMethod},
            .debug = "change utc offset",
            .running = "change utc offset is already running"},
           request, std::move(callback));
}

void ProfileService::SetRating(std::uint32_t rating, ResponseCallback<SetRatingResponse> callback) {
    SetRatingRequest request;
    request.set_rating(rating);
    Change({.request = {.MethodPath = SetRatingMethod},
            .debug = "set rating",
            .running = "set rating is already running"},
           request, std::move(callback));
}

void ProfileService::GetUsersDetails(const std::vector<std::string>& userIds,
                                     ResponseCallback<GetUsersSettingsResponse> callback) {
    GetUsersSettingsRequest request;
    for (const std::string& userId : userIds) request.add_users()->set_userid(userId);
    request.set_ignoreunknownusers(true);
    Call({.request = {.MethodPath = GetUsersSettingsMethod, .RequestType = RequestType::SendViaHttp},
          .debug = "get user details",
          .running = "get user details already running"},
         request, std::move(callback));
}

void ProfileService::UpdateClientSettings(const ClientSettings& entries,
                                          ResponseCallback<UpdateClientSettingsResponse> callback) {
    UpdateClientSettingsRequest request;
    for (const auto& [name, value] : entries) {
        auto& entry = *request.add_params();
        entry.set_name(name);
        entry.set_value(RepairUtf8(value));
    }
    Change({.request = {.MethodPath = UpdateClientSettingsMethod},
            .debug = "update client settings",
            .running = "update client settings is already running"},
           request, std::move(callback));
}

void ProfileService::DeleteClientSettings(const std::vector<std::string>& names,
                                          ResponseCallback<DeleteClientSettingsResponse> callback) {
    DeleteClientSettingsRequest request;
    request.mutable_names()->Add(names.begin(), names.end());
    Change({.request = {.MethodPath = DeleteClientSettingsMethod},
            .debug = "delete client settings",
            .running = "delete client settings is already running"},
           request, std::move(callback));
}

void ProfileService::AgreeWithGDPR(bool agreement, ResponseCallback<AgreeWithGDPRResponse> callback) {
    AgreeWithGDPRRequest request;
    request.set_agreement(agreement);
    Change({.request = {.MethodPath = AgreeWithGDPRMethod},
            .debug = "agree GDPR",
            .running = "agree with gdpr is already running"},
           request, std::move(callback));
}

void ProfileService::Notify(const MSEvents::Event& serverEvent) {
    if (serverEvent.type() != MSEvents::ETProfilesPDataDiff) return LogUnsupportedEvent(cLog, serverEvent);
    ApplyPDataDiff(serverEvent.payload(), /*fromEvent=*/true);
}

bool ProfileService::ApplyPDataDiff(const std::string& bytes, bool fromEvent) {
    const auto diff = Read<MSEvents::PDataDiff>(bytes);
    if (!diff) return false;
    const DiffOutcome outcome =
        ApplyProfileDiff(*diff, fromEvent, ProfileTypeOnlineShared, _pdataShared, OnPDataSharedChanged, cLog);
    if (outcome == DiffOutcome::VersionGap) GetProfiles();
    return outcome != DiffOutcome::Unreadable;
}

}  // namespace Orvane
