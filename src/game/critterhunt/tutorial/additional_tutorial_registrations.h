// What the hidden-pet mode adds to the tutorial system: its kinds of action, its saved flags and its
// starters.
#pragma once

#include "frame/features/mono_installer.h"
#include "ui/tutorial/steps/tutorial_config.h"

namespace Tindra {

// With the built-in ones.
Orvane::TutorialKinds HogTutorialKinds();

class AdditionalTutorialRegistrations final : public Orvane::MonoInstaller {
public:
    void Configure(Engine::ScopeBuilder& builder) override;
};

}  // namespace Tindra
