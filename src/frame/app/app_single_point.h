// Holds the app data and the way to the server, with the two events that any backend call may raise.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "frame/app/app_data.h"
#include "frame/app/network_factory.h"

namespace Orvane {

// Every restart makes a new one, so handlers must subscribe again.
class AppSinglePoint final {
public:
    static void Create(std::shared_ptr<IAppData> appData, std::shared_ptr<INetworkFactory> networkFactory);

    // Throws std::logic_error before the first Create.
    static AppSinglePoint& Instance();
    static bool HasInstance();

    IAppData& AppData() const { return *_appData; }
    INetworkFactory& NetworkFactory() const { return *_networkFactory; }

    void InvokeServerReachabilityEvent(std::int64_t code, bool notReached) {
        OnServerReachabilityEvent.Raise(code, notReached);
    }
    void InvokeNeedUpdateEvent() { OnNeedUpdateEvent.Raise(); }

    // After every completed backend call: its code, and whether the host was out of reach.
    Engine::Event<std::int64_t, bool> OnServerReachabilityEvent;
    // The backend demands a newer application.
    Engine::Event<> OnNeedUpdateEvent;

private:
    std::shared_ptr<IAppData> _appData;
    std::shared_ptr<INetworkFactory> _networkFactory;
};

namespace CoreInitializer {

// Begins a session: at launch, and again at every restart.
void Init(std::shared_ptr<IAppData> appData, std::string serverAddress);

}  // namespace CoreInitializer
}  // namespace Orvane
