// Gives the dependency scope on its object the tutorial services.
#pragma once

#include "frame/features/mono_installer.h"
#include "ui/tutorial/finger/tutorial_finger_service.h"
#include "ui/tutorial/steps/tutorial_config.h"

namespace Orvane {

// The kinds of action that any scene can run; a game mode adds its own to them.
TutorialKinds BuiltInTutorialKinds();

// The scope must also offer the UI layer, the id registry, the input gate and an `ITutorialProgressProvider`.
class TutorialInstaller final : public MonoInstaller {
public:
    explicit TutorialInstaller(TutorialKinds kinds, TutorialFingerSettings fingerSettings = {})
        : _kinds(std::move(kinds)), _fingerSettings(std::move(fingerSettings)) {}

    void Configure(Engine::ScopeBuilder& builder) override;

private:
    TutorialKinds _kinds;
    TutorialFingerSettings _fingerSettings;
};

}  // namespace Orvane
