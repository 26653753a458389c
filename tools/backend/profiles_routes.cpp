/*
 * Reads and edits the players' shared profiles. Every changing route is an instance of Change: it
 * opens the caller's profile, lets the Apply overload for that message edit it, and answers with
 * the diff that Commit returns. The reading routes give the caller's own profile whole, or a few
 * settings of each user asked for.
 */
#include "backend/routes.h"
#include "backend/shared_profile.h"
#include "profiles/profiles.pb.h"

namespace Tindra::Backend {
namespace {

using namespace profiles;

GetProfileResponse GetProfile(const Call& call, const GetProfileRequest&) {
    const SharedProfile profile(call.accounts, call.userId);
    GetProfileResponse response;
    // The map creates the entry on first access, so it is filled in place.
    auto& entry = (*response.mutable_profiles())[ProfileTypeOnlineShared];
    entry.set_profileid(ProfileTypeOnlineShared);
    entry.set_version(profile.Version());
    entry.set_payload(Orvane::MessageToBytes(profile.Data()));
    return response;
}

// An unknown user refuses the whole request unless the caller chose to ignore such users. They are
// then left out, so the answer can be shorter than the request, and its entries must be matched by
// user id rather than by position.
GetUsersSettingsResponse GetUsersSettings(const Call& call, const GetUsersSettingsRequest& request) {
    GetUsersSettingsResponse response;
    for (const auto& user : request.users()) {
        if (!call.accounts.HasUser(user.userid())) {
            if (request.ignoreunknownusers()) continue;
            throw Refusal{cNotFound};
        }
        // A copy, because the profile it comes from is a temporary that is gone after this
        // statement.
        const auto settings = SharedProfile(call.accounts, user.userid()).Data().settings();
        auto& entry = *response.add_usersettings();
        entry.set_userid(user.userid());
        entry.set_name(settings.namedata().name());
        entry.set_lang(settings.languagedata().lang());
        entry.set_region(settings.regiondata().region());
    }
    return response;
}

// Drops every entry of that name, and changes nothing if there is none.
void RemoveSetting(pdata::ClientSettings& settings, const std::string& name) {
    auto& entries = *settings.mutable_entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const auto& entry) { return entry.name() == name; }),
                  entries.end());
}

// The overloads of Apply are chosen by the type of the message. A further change needs its own
// overload and a route, while Change stays as it is.
void Apply(const ChangeNameRequest& request, SharedProfile& profile) {
    profile.ChangeSettings().mutable_namedata()->set_name(request.name());
}

void Apply(const ChangeLanguageRequest& request, SharedProfile& profile) {
    profile.ChangeSettings().mutable_languagedata()->set_lang(request.lang());
}

void Apply(const ChangeRegionRequest& request, SharedProfile& profile) {
    profile.ChangeSettings().mutable_regiondata()->set_region(request.region());
}

// Shares its message with the region. Each of the two sets its own field only, so neither wipes
// out the other.
void Apply(const ChangeUTCOffsetRequest& request, SharedProfile& profile) {
    profile.ChangeSettings().mutable_regiondata()->set_utcoffset(request.utcoffsetmin());
}

void Apply(const SetRatingRequest& request, SharedProfile& profile) {
    profile.ChangeSettings().mutable_sentratingtostore()->set_sentratingtogoogle(request.rating());
}

void Apply(const AgreeWithGDPRRequest& request, SharedProfile& profile) {
    profile.ChangeSettings().mutable_gdprdata()->set_agreement(request.agreement());
}

void Apply(const UpdateClientSettingsRequest& request, SharedProfile& profile) {
    auto& settings = profile.ChangeClientSettings();
    for (const auto& param : request.params()) {
        // Removed before it is added, so a name has one entry and the last value wins: "a" sent as
        // 1 and then as 2 leaves only 2. Settings that the request does not name stay.
        RemoveSetting(settings, param.name());
        auto& entry = *settings.add_entries();
        entry.set_name(param.name());
        entry.set_value(param.value());
    }
}

// Names that were never set are passed over without an error.
void Apply(const DeleteClientSettingsRequest& request, SharedProfile& profile) {
    auto& settings = profile.ChangeClientSettings();
    for (const std::string& name : request.names()) RemoveSetting(settings, name);
}

template <class Message, class Response>
Response Change(const Call& call, const Message& request) {
    SharedProfile profile(call.accounts, call.userId);
    Apply(request, profile);
    Response response;
    // Committed after Apply, so that the diff holds its changes. It goes back in the answer,
    // whereas linking an identity pushes its diff as an event.
    response.set_pdatadiff(profile.Commit());
    return response;
}

}  // namespace

void AddProfilesRoutes(Router& router) {
    router.Add("/profiles/GetProfile", GetProfile);
    router.Add("/profiles/GetUsersSettings", GetUsersSettings);
    router.Add("/profiles/ChangeName", Change<ChangeNameRequest, ChangeNameResponse>);
    router.Add("/profiles/ChangeLanguage", Change<ChangeLanguageRequest, ChangeLanguageResponse>);
    router.Add("/profiles/ChangeRegion", Change<ChangeRegionRequest, ChangeRegionResponse>);
    router.Add("/profiles/ChangeUTCOffset", Change<ChangeUTCOffsetRequest, ChangeUTCOffsetResponse>);
    router.Add("/profiles/SetRating", Change<SetRatingRequest, SetRatingResponse>);
    router.Add("/profiles/AgreeWithGDPR", Change<AgreeWithGDPRRequest, AgreeWithGDPRResponse>);
    router.Add("/profiles/UpdateClientSettings",
               Change<UpdateClientSettingsRequest, UpdateClientSettingsResponse>);
    router.Add("/profiles/DeleteClientSettings",
               Change<DeleteClientSettingsRequest, DeleteClientSettingsResponse>);
}

}  // namespace Tindra::Backend
