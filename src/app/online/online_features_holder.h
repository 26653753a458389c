// The start-up that loads the game's data and, with the online transport, brings it in step with the server.
#pragma once

#include <memory>
#include <optional>

#include "app/online/server_watch.h"
#include "frame/features/feature.h"

namespace Orvane {
class I18NLoaderRepository;
class IAssetsManager;
class IConfigLoaderRepository;
class IProfilesManager;
}  // namespace Orvane

namespace Tindra {

// Only a key in the locator.
class IOnlineFeaturesHolder {
public:
    virtual ~IOnlineFeaturesHolder() = default;
};

// It makes the hub and binds it as IOnline. While it waits, CurrentConnectionState() tells what for.
class OnlineFeaturesHolder final : public Orvane::Feature, public IOnlineFeaturesHolder {
public:
    struct Services {
        std::shared_ptr<Orvane::IConfigLoaderRepository> configRepo;
        std::shared_ptr<Orvane::I18NLoaderRepository> i18NRepo;
        std::shared_ptr<Orvane::IProfilesManager> profilesManager;
        std::shared_ptr<Orvane::IPopupFactory> popupFactory;
        std::shared_ptr<Orvane::IAssetsManager> assetsManager;
    };

    explicit OnlineFeaturesHolder(Services services) : _services(std::move(services)) {}

    Engine::Task<> DestroyAsync(Engine::CancellationToken token) override;

private:
    Engine::Task<> InitializeInternal(Engine::CancellationToken token) override;
    Engine::Task<> StartOfflineAsync(Engine::CancellationToken token);
    Engine::Task<> StartOnlineAsync(Engine::CancellationToken token);
    Engine::Task<> WaitForSessionAsync(Engine::CancellationToken token);
    Engine::Task<> RefreshTablesAndTextsAsync(Engine::CancellationToken token);
    Engine::Task<> WaitForProfilesAsync(Engine::CancellationToken token);

    void CreateHub();
    void ForwardServerProfiles();
    void SetAttributionData();

    Services _services;
    std::shared_ptr<Orvane::Online> _online;
    std::optional<ServerWatch> _serverWatch;
    Engine::Subscriptions _subscriptions;
};

// Also makes and binds the services that the start-up fills.
class OnlineFeatureHolderInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
