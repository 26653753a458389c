// The tutorial service of one dependency scope, over the saved flags.
#pragma once

#include <optional>

#include "engine/scope/resolver.h"
#include "ui/tutorial/tutorial_progress.h"
#include "ui/tutorial/tutorial_service_interface.h"

namespace Orvane {

class ITutorialFactory;

class TutorialService final : public ITutorialService, public Engine::IInitializable {
public:
    TutorialService(ITutorialFactory& tutorialFactory, ITutorialProgressProvider& playerProgressProvider)
        : _tutorialFactory(tutorialFactory), _playerProgressProvider(playerProgressProvider) {}

    // From here on the flags are the provider's own map, so a change to them is part of what gets
    // saved. Entries made earlier stay behind in _flagsBeforeInitialize.
    void Initialize() override { _flags = &_playerProgressProvider.TutorialProgressData().Flags; }

    bool IsTutorialEnabled() const override;
    bool IsMainTutorialCompleted() const override;
    Engine::Task<> StartMainTutorial(Engine::CancellationToken token) override;
    Engine::Task<> StartTutorialAsync(std::string tutorialId, Engine::CancellationToken token) override;
    bool IsTutorialCompleted(const std::string& tutorialId) const override;
    void ForceCompleteTutorial(const std::string& tutorialId) override {
        // Leaves an existing entry as it is, even a false one, and does not call the provider.
        _flags->try_emplace(tutorialId, true);
    }
    void CompleteTutorial(const std::string& tutorialId) override;
    bool GetFlag(const std::string& flagName, bool defaultValue) const override;
    void SetFlag(const std::string& flagName, bool value) override { (*_flags)[flagName] = value; }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    using Flags = decltype(HogTutorialProgressData::Flags);

    Engine::Task<> RunAsync(std::string tutorialId, Engine::CancellationToken token);

    ITutorialFactory& _tutorialFactory;
    ITutorialProgressProvider& _playerProgressProvider;
    Flags _flagsBeforeInitialize;
    // Never null, so flags can be read and set before Initialize. Until then it points into this
    // very object, which a copy would not correct.
    Flags* _flags = &_flagsBeforeInitialize;
    // Holds one id: starting a second tutorial during a run replaces the first one's, and
    // whichever ends first without being cancelled clears it.
    std::optional<std::string> _currentScriptId;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
