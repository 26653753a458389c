// A folder as the gallery, with a folder in it for each album.
#pragma once

#include "platform/gallery.h"

namespace Platform {

// The permission is that of the file system, so there is never anything to ask.
class FolderGallery final : public IGallery {
public:
    explicit FolderGallery(std::filesystem::path folder) : _folder(std::move(folder)) {}

    Permission CheckPermission() override;
    Engine::Task<Permission> RequestPermission() override { return Engine::FromResult(CheckPermission()); }
    void OpenSettings() override;
    // A name that is taken gets " (1)", " (2)" and so on.
    Engine::Task<std::optional<std::filesystem::path>> SaveImage(Engine::Bitmap image, std::string album,
                                                                 std::string fileName) override;

private:
    std::filesystem::path _folder;
};

}  // namespace Platform
