// The base of the starters that are entry points of a dependency scope. Its tutorial ends with the scope.
#pragma once

#include <optional>
#include <tuple>

#include "engine/scope/resolver.h"
#include "frame/utils/cancellation_token_source_utils.h"
#include "ui/tutorial/starters/tutorial_starter_interface.h"

namespace Orvane {

// Starts its tutorial under a cancellation source of its own, which Dispose cancels.
class TutorialStarter : public ITutorialStarter, public Engine::IStartable, public Engine::IDisposable {
public:
    bool TryStartTutorial(const std::string& tutorialId) override {
        // The flag is never cleared, so a later call gives false even after the tutorial has
        // ended. The custom condition comes last and is asked only when the common ones hold.
        if (_isStarted || !IsDue(_tutorialService, tutorialId) || !CustomCondition()) return false;
        _isStarted = true;
        std::ignore =
            _tutorialService.StartTutorialAsync(tutorialId, _cancellationTokenSource.emplace().Token());
        return true;
    }

    void Dispose() override { CancellationTokenSourceUtils::CancelAndDispose(_cancellationTokenSource); }

protected:
    explicit TutorialStarter(ITutorialService& tutorialService) : _tutorialService(tutorialService) {}

    ITutorialService& TutorialService() const { return _tutorialService; }
    // Override it to add a condition to those of IsDue.
    virtual bool CustomCondition() const { return true; }

private:
    bool _isStarted = false;
    // Empty until a tutorial starts, so a scope may end without one having run.
    std::optional<Engine::CancellationTokenSource> _cancellationTokenSource;
    ITutorialService& _tutorialService;
};

}  // namespace Orvane
