// The colouring scene's dependency scope.
#pragma once

#include "engine/core/message_broker.h"
#include "engine/scope/scope_builder.h"
#include "frame/features/mono_installer.h"
#include "game/colouring/completion/completed_levels_tracker.h"

namespace Tindra {

class CoreScope final : public Engine::DependencyScope {
private:
    // Adds to one builder first what the mono installers bring and then the two types that the
    // scene registers itself, so that both sets belong to the same scope.
    void Configure(Engine::ScopeBuilder& builder) override {
        Orvane::ScopeExtensions::RegisterMonoInstallers(*this, builder);
        builder.Register<CompletedLevelsTracker>();
        builder.Register<Engine::MessageBroker>();
    }
};

}  // namespace Tindra
