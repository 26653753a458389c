// Reports the milestones of finished pictures to the attribution service.
#pragma once

#include "engine/core/event.h"
#include "engine/scope/resolver.h"

namespace Tindra {

class CompletedLevelsTracker final : public Engine::IInitializable, public Engine::IDisposable {
public:
    void Initialize() override;
    void Dispose() override { _subscription.Reset(); }

private:
    Engine::Subscription _subscription;
};

}  // namespace Tindra
