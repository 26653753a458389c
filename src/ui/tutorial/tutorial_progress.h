// What is saved of the tutorials, and the one who saves it.
#pragma once

#include <string>

#include "engine/core/ordered_map.h"

namespace Orvane {

struct HogTutorialProgressData {
    // Completed tutorials and named flags alike.
    Engine::OrderedMap<std::string, bool> Flags;

    void CompleteTutorial(const std::string& tutorialId) { Flags[tutorialId] = true; }
    void Reset() { Flags.clear(); }
};

class ITutorialProgressProvider {
public:
    virtual ~ITutorialProgressProvider() = default;

    // One object for the provider's lifetime. A change to it is written with the next save.
    virtual HogTutorialProgressData& TutorialProgressData() = 0;
    // Saves before it returns.
    virtual void CompleteTutorial(const std::string& tutorialId) = 0;
};

}  // namespace Orvane
