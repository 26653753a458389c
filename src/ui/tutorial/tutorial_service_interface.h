// Knows which tutorials the player has been through.
#pragma once

#include <string>

namespace Orvane {

class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    virtual bool IsMainTutorialCompleted() const = 0;
    // False for a tutorial while it runs.
    virtual bool IsTutorialCompleted(const std::string& tutorialId) const = 0;
    virtual void CompleteTutorial(const std::string& tutorialId) = 0;
};

}  // namespace Orvane
