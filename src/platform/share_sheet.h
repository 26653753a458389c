// Passes an image on to another program of the player's choice.
#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/tasks/task.h"

namespace Platform {

enum class ShareResult { Unknown, Shared, NotShared };

struct ShareOutcome {
    ShareResult result = ShareResult::Unknown;
    std::string selectedApp;  // empty where the system does not tell
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    // As a PNG file of that name.
    virtual Engine::Task<ShareOutcome> ShareImage(Engine::Bitmap image, std::string fileName) = 0;
};

}  // namespace Platform
