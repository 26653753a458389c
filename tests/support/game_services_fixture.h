// The base of tests from game/shared up: the game's tables, a new player and the shared services.
#pragma once

#include "data/assets/assets_manager.h"
#include "data/downloader/downloader_feature.h"
#include "engine/storage/files.h"
#include "frame/features/mono_context.h"
#include "game/shared/features/app_data_provider.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/previews/preview_loader_feature.h"
#include "platform/network.h"
#include "support/built_content.h"
#include "support/data/game_data.h"
#include "support/data/player_data.h"
#include "support/frame_fixture.h"
#include "support/frames.h"

namespace Testing {

// The prefix is cut off by its length without being compared, so each requested address must begin
// with `cBuiltInContentUrl`. A file that cannot be read becomes a 404 with an empty body.
inline Engine::HttpResponse ServeBuiltContent(const Engine::HttpRequest& request) {
    const auto file =
        Engine::ReadFile(BuiltContent() / request.url.substr(strlen(Platform::cBuiltInContentUrl)));
    return {.status = file ? 200 : 404, .body = file.value_or("")};
}

// Prepare the wallet and the tables, then call `StartServices`. The content server serves the built content.
class GameServicesFixture : public FrameFixture {
protected:
    GameServicesFixture() : FrameFixture(BuiltContent()) {
        // The server and the tables are in place before `StartServices` runs, so a test can still
        // override them between the constructor and that call.
        platform.http.server = ServeBuiltContent;
        LoadGameData();
        LoadPlayerData();
    }

    // A second call is a restart.
    void StartServices() {
        // A restart destroys and initializes the same context. The "Services" object, its ticker
        // and the assets manager stay as the first call made them.
        if (_context) {
            Await(_context->DestroyAsync({}));
        } else {
            _context = CreateContext();
        }
        Await(_context->InitializeAsync({}));
    }

    static Tindra::PlayerInventory& Inventory() { return *Tindra::PlayerInventory::Instance(); }
    static Orvane::IProfilesManager& Profiles() { return *Orvane::DI::Get<Orvane::IProfilesManager>(); }
    static Tindra::IAppDataProvider& Providers() { return *Orvane::DI::Get<Tindra::IAppDataProvider>(); }

private:
    struct DownloaderTicker final : Engine::Component {
        void OnUpdate() override {
            // The ticker outlives a restart of the context, so it looks the downloader up on each
            // update instead of holding on to one, and does nothing while none is bound.
            if (auto* downloader = Orvane::DI::TryGet<Orvane::IDownloaderFeature>()) downloader->Update();
        }
    };

    static Orvane::MonoContext& CreateContext() {
        using namespace Orvane;
        const auto assets = std::make_shared<AssetsManager>();
        // Waiting here means that the manager is bound only once it is initialized, and that the
        // context created below can find it from the start.
        Await(assets->InitializeAsync());
        DI::Bind<IAssetsManager>(assets);

        Engine::Object& object = Engine::Object::Create("Services");
        // Without this a change of scene would take the context and the ticker with it, while
        // `_context` is meant to last for the whole test.
        object.KeepAcrossScenes();
        object.Add<DownloaderTicker>();
        return object.Add<MonoContext>(
            ContextInstallers{.services = {std::make_shared<DownloaderFeatureInstaller>(),
                                           std::make_shared<Tindra::AppDataProviderFeatureInstaller>(),
                                           std::make_shared<Tindra::PreviewLoaderFeatureInstaller>()}});
    }

    Engine::Handle<Orvane::MonoContext> _context;
};

}  // namespace Testing
