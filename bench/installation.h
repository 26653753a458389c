// A fresh installation in a temporary folder, with a frame loop, for a benchmark that needs the game's
// services.
#pragma once

#include <optional>

#include "data/profiles/profiles_manager.h"
#include "engine/core/runtime.h"
#include "platform/adapters.h"
#include "support/temp_folder.h"

namespace Bench {

// One at a time. Its content folder starts empty.
class Installation final {
public:
    Installation();
    ~Installation();

    // Steps the frame loop until the task is done.
    void Run(Engine::Task<> task);
    // Loads it from the data folder and binds it, as a launch does.
    Orvane::ProfilesManager& LoadPlayerData();

private:
    Testing::TempFolder _root;
    Platform::Adapters _adapters;
    std::optional<Engine::Runtime> _runtime;
};

// A picture id of the real length.
std::string PictureId(int number);

}  // namespace Bench
