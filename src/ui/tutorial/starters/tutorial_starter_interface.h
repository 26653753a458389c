// Decides when a tutorial other than the main one starts.
#pragma once

#include <string>

#include "ui/tutorial/tutorial_service_interface.h"

namespace Orvane {

class ITutorialStarter {
public:
    virtual ~ITutorialStarter() = default;

    // Succeeds once at most, and does not wait for the tutorial.
    virtual bool TryStartTutorial(const std::string& tutorialId) = 0;

protected:
    static bool IsDue(const ITutorialService& tutorials, const std::string& tutorialId) {
        return tutorials.IsTutorialEnabled() && tutorials.IsMainTutorialCompleted() &&
               !tutorials.IsTutorialCompleted(tutorialId);
    }
};

}  // namespace Orvane
