// An online core whose backend is the test: it records each call, and the test answers it.
#pragma once

#include "online/online_interface.h"
#include "online/services/configs_service_interface.h"
#include "online/services/loc_service_interface.h"

namespace Testing {

struct FakeConfigsService final : Orvane::IConfigsService {
    using Callback = Orvane::ResponseCallback<MSConfigs::GetConfigResponse>;

    const Orvane::ConfigCrcs& LastCrcFromMetadata() const override { return serverCrcs; }
    void GetLatestConfigViaCDN(Orvane::ConfigCrcs configsInfo, Callback callback) override {
        clientCrcs = std::move(configsInfo);
        answer = std::move(callback);
    }

    Orvane::ConfigCrcs serverCrcs;
    Orvane::ConfigCrcs clientCrcs;
    Callback answer;
};

struct FakeLocService final : Orvane::ILocService {
    using Callback = Orvane::ResponseCallback<MSLoc::GetTranslationsResponse>;

    const Orvane::LocaleCrcs& LastCrcFromMetadata() const override { return serverCrcs; }
    void GetLatestTranslationsViaCDN(Orvane::LocaleCrcs localeCrc32, Callback callback, bool) override {
        clientCrcs = std::move(localeCrc32);
        answer = std::move(callback);
    }

    Orvane::LocaleCrcs serverCrcs;
    Orvane::LocaleCrcs clientCrcs;
    Callback answer;
};

// `DI::Bind<IOnline>(fake)`.
struct FakeOnline final : Orvane::IOnline {
    bool IsOfflineMode() const override { return isOfflineMode; }
    bool IsReady() const override { return isReady; }
    Orvane::IConfigsService& ConfigsService() override { return configs; }
    Orvane::ILocService& LocService() override { return loc; }

    bool isOfflineMode = false;
    bool isReady = true;
    FakeConfigsService configs;
    FakeLocService loc;
};

}  // namespace Testing
