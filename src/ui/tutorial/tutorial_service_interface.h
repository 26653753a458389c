// Runs tutorials by id, and knows which of them the player has been through.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"

namespace Orvane {

struct TutorialStepData {
    std::string TutorialStepId;
    std::string TutorialId;
};

class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    Engine::Event<const TutorialStepData&> OnTutorialStepStarted;
    Engine::Event<const TutorialStepData&> OnTutorialStepCompleted;
    // With the tutorial's id.
    Engine::Event<const std::string&> OnTutorialScriptStarted;
    Engine::Event<const std::string&> OnTutorialScriptCompleted;

    virtual bool IsTutorialEnabled() const = 0;
    virtual bool IsMainTutorialCompleted() const = 0;

    // Neither asks whether the tutorial is enabled or completed. The main one is saved as completed after its
    // last step, any other before its first. A run belongs to the service, so its task may be dropped;
    // cancelled, it ends quietly.
    virtual Engine::Task<> StartMainTutorial(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> StartTutorialAsync(std::string tutorialId, Engine::CancellationToken token) = 0;

    // False for a tutorial while it runs, and after a run that broke off until another starts.
    virtual bool IsTutorialCompleted(const std::string& tutorialId) const = 0;
    // Only the second saves at once.
    virtual void ForceCompleteTutorial(const std::string& tutorialId) = 0;
    virtual void CompleteTutorial(const std::string& tutorialId) = 0;

    // Flags share their names with the tutorials, and are written with the next save.
    virtual bool GetFlag(const std::string& flagName, bool defaultValue) const = 0;
    virtual void SetFlag(const std::string& flagName, bool value) = 0;
};

}  // namespace Orvane
