// An online core whose backend is the test: it records each call, and the test answers it.
#pragma once

#include <gmock/gmock.h>

#include "ads/ads.pb.h"
#include "diru/diru.pb.h"
#include "online/online_interface.h"
#include "online/services/ads_service_interface.h"
#include "online/services/configs_service_interface.h"
#include "online/services/diru_service_interface.h"
#include "online/services/loc_service_interface.h"

namespace Testing {

// The CDN request is kept by hand, with its arguments and callback, so a test can answer it
// whenever it likes through answer. The other requests are gmock methods: without an expectation
// they do nothing, and their callbacks are never called.
struct FakeConfigsService final : Orvane::IConfigsService {
    using Callback = Orvane::ResponseCallback<MSConfigs::GetConfigResponse>;

    const Orvane::ConfigCrcs& LastCrcFromMetadata() const override { return serverCrcs; }
    void GetLatestConfigViaCDN(Orvane::ConfigCrcs configsInfo, Callback callback) override {
        clientCrcs = std::move(configsInfo);
        // There is one slot, so a second request replaces the callback of the first, which then
        // stays unanswered.
        answer = std::move(callback);
    }
    // Its callback does not reach answer. A test that wants a reply gives the expectation an
    // action that calls it.
    MOCK_METHOD(void, GetConfig,
                (const std::string&, const std::string&, std::vector<std::uint32_t>, Callback), (override));
    MOCK_METHOD(void, GetMetadata, (Orvane::ResponseCallback<MSConfigs::GetMetadataResponse>), (override));
    MOCK_METHOD(void, GetTime, (Orvane::ResponseCallback<MSConfigs::GetTimeResponse>), (override));

    // What the client is told the server has. Set it before the code under test asks.
    Orvane::ConfigCrcs serverCrcs;
    // What the client sent with its latest CDN request, and empty of meaning until there has been
    // one.
    Orvane::ConfigCrcs clientCrcs;
    Callback answer;
};

// Works as FakeConfigsService does, for translations: the CDN request is kept for the test to
// answer, and the rest is left to expectations.
struct FakeLocService final : Orvane::ILocService {
    using Callback = Orvane::ResponseCallback<MSLoc::GetTranslationsResponse>;

    const Orvane::LocaleCrcs& LastCrcFromMetadata() const override { return serverCrcs; }
    // The last flag is not recorded, so a test cannot tell from here which value was passed.
    void GetLatestTranslationsViaCDN(Orvane::LocaleCrcs localeCrc32, Callback callback, bool) override {
        clientCrcs = std::move(localeCrc32);
        answer = std::move(callback);
    }
    MOCK_METHOD(void, GetTranslations, (const std::string&, std::vector<std::string>, Callback, bool),
                (override));
    MOCK_METHOD(void, GetMetadata, (Orvane::ResponseCallback<MSLoc::GetMetadataResponse>), (override));

    Orvane::LocaleCrcs serverCrcs;
    Orvane::LocaleCrcs clientCrcs;
    Callback answer;
};

// Profile uploads are collected and answered by hand, while matches, competitions, avatars and
// groups go through gmock expectations.
struct FakeDiruService final : Orvane::IDiruService {
    using Callback = Orvane::ResponseCallback<MSDiru::UpdateProfileResponse>;

    void UpdateProfileCS(const MSDiru::UpdateProfileRequest& request, Callback callback) override {
        // A copy, since the request is only borrowed for the length of the call.
        uploads.push_back(request);
        answer = std::move(callback);
    }
    // Null stands for having no server-side game data, so callers under test have to cope with
    // that.
    const MSPData::PDataGameBase* PDataGameBase() const override { return nullptr; }
    MOCK_METHOD(void, GetProfileCS, (), (override));
    MOCK_METHOD(void, StartMatch,
                (const MSDiru::StartMatchRequest&, Orvane::ResponseCallback<MSDiru::StartMatchResponse>),
                (override));
    MOCK_METHOD(void, CompleteMatch,
                (const MSDiru::CompleteMatchRequest&,
                 Orvane::ResponseCallback<MSDiru::CompleteMatchResponse>),
                (override));
    MOCK_METHOD(void, GetRecommendation,
                (const MSDiru::GetRecommendationRequest&,
                 Orvane::ResponseCallback<MSDiru::GetRecommendationResponse>),
                (override));
    // The trailing number counts as an argument for gmock too, so an expectation here takes three
    // matchers.
    MOCK_METHOD(void, EnterCompetition,
                (const MSDiru::EnterCompetitionRequest&,
                 Orvane::ResponseCallback<MSDiru::EnterCompetitionResponse>, std::int64_t),
                (override));
    MOCK_METHOD(void, CompleteCompetition,
                (const MSDiru::CompleteCompetitionRequest&,
                 Orvane::ResponseCallback<MSDiru::CompleteCompetitionResponse>, std::int64_t),
                (override));
    MOCK_METHOD(void, UpdateUserAvatar,
                (const MSDiru::UpdateUserAvatarRequest&,
                 Orvane::ResponseCallback<MSDiru::UpdateUserAvatarResponse>, std::int64_t),
                (override));
    MOCK_METHOD(void, GroupCreate,
                (const MSDiru::GroupCreateRequest&, Orvane::ResponseCallback<MSDiru::GroupCreateResponse>,
                 std::int64_t),
                (override));

    // Every upload is kept, but only the last callback is. After three uploads there are three
    // entries here, and answer replies to the third.
    std::vector<MSDiru::UpdateProfileRequest> uploads;
    Callback answer;
};

struct FakeAdsService final : Orvane::IAdsService {
    using Callback = Orvane::ResponseCallback<MSAds::OnImpressionResponse>;

    void OnImpression(const MSAds::OnImpressionRequest& request, Callback callback) override {
        // Only the ads info is kept, so nothing else in the request can be checked through
        // reports.
        reports.push_back(request.adsinfo());
        answer = std::move(callback);
    }

    std::vector<MSAds::AdsInfo> reports;
    Callback answer;
};

// `DI::Bind<IOnline>(fake)`.
struct FakeOnline final : Orvane::IOnline {
    bool IsOfflineMode() const override { return isOfflineMode; }
    bool IsReady() const override { return isReady; }
    Orvane::IConfigsService& ConfigsService() override { return configs; }
    Orvane::ILocService& LocService() override { return loc; }
    Orvane::IDiruService& DiruService() override { return diru; }
    // Changes the flag and nothing more: isReady keeps its value, and only the test can go back
    // online.
    void SetOfflineMode() override { isOfflineMode = true; }

    // Since it never returns, the methods below that owe a reference can end with it. Code that
    // strays into a part without a fake gets an exception at that very call.
    [[noreturn]] static void Missing() { throw std::logic_error("The fake online core has no such part"); }
    Orvane::ILoginService& LoginService() override { Missing(); }
    Orvane::ISession& SessionService() override { Missing(); }
    Orvane::IProfileService& ProfileService() override { Missing(); }
    Orvane::IInvitesService& InvitesService() override { Missing(); }
    Orvane::IInvoicesService& InvoicesService() override { Missing(); }
    Orvane::ISocialService& SocialService() override { Missing(); }
    Orvane::ILogzService& LogzService() override { Missing(); }
    Orvane::INotificationsService& NotificationsService() override { Missing(); }
    Orvane::IPlaymatesService& PlaymatesService() override { Missing(); }
    Orvane::IChatsService& ChatsService() override { Missing(); }
    Orvane::IGeodataService& GeodataService() override { Missing(); }
    Orvane::ILadderService& LadderService() override { Missing(); }
    // Null instead of a throw, so code that checks the pointer carries on without playmates.
    Orvane::IPlaymatesManager* PlaymatesManager() override { return nullptr; }
    Orvane::IAdsService& AdsService() override { return ads; }
    // Null until the test supplies a manager, which the test owns and must keep alive.
    Orvane::IInvoicesManager* InvoicesManager() override { return invoices; }
    bool IsStarted() const override { Missing(); }
    bool IsInitialized() const override { Missing(); }
    bool IsSessionTokenObtained() const override { Missing(); }
    void StartUp(std::shared_ptr<Orvane::ISocialServiceForceLinkDelegate>) override { Missing(); }
    void InitManagers() override { Missing(); }
    // A system that updates the bound hub each frame, as HubUpdater in online_fixture.cpp does,
    // cannot run alongside this fake.
    void Update() override { Missing(); }

    bool isOfflineMode = false;
    // Ready from the start. A test about waiting for the hub sets it to false first.
    bool isReady = true;
    FakeConfigsService configs;
    FakeLocService loc;
    FakeAdsService ads;
    Orvane::IInvoicesManager* invoices = nullptr;
    FakeDiruService diru;
};

}  // namespace Testing
