// Drives the online core every frame.
#pragma once

#include "frame/locator/di.h"
#include "frame/singletons/whole_run_singleton.h"
#include "online/online_interface.h"

namespace Tindra {

class OnlineUpdaterMono final : public Orvane::Singleton::MonoSingleton<OnlineUpdaterMono> {
public:
    // Puts the core in offline mode for the rest of the run.
    void StopUpdates() {
        if (_online.HasValue()) _online->SetOfflineMode();
        SetEnabled(false);
    }

private:
    void OnUpdate() override {
        if (_online.HasValue()) _online->Update();
    }

    Orvane::DIVar<Orvane::IOnline> _online;
};

}  // namespace Tindra
