// The device's collection of pictures.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/tasks/task.h"

namespace Platform {

enum class Permission { Denied, Granted, ShouldAsk };

class IGallery {
public:
    virtual ~IGallery() = default;

    // Both are about adding images.
    virtual Permission CheckPermission() = 0;
    virtual Engine::Task<Permission> RequestPermission() = 0;
    // Where a player who was denied can change that.
    virtual void OpenSettings() = 0;

    // As a JPEG, and never over an earlier image. Gives the new file, or none when it could not be written.
    virtual Engine::Task<std::optional<std::filesystem::path>> SaveImage(Engine::Bitmap image,
                                                                         std::string album,
                                                                         std::string fileName) = 0;
};

}  // namespace Platform
