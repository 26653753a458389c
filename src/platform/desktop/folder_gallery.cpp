/*
 * Saves pictures as JPEG files in album folders below one root folder. The permission check
 * creates the root and tests that it can be written to, while saving encodes and writes on a
 * background task.
 */
#include "platform/desktop/folder_gallery.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/log/logger.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"
#include "platform/adapters.h"
#include "platform/opener.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

const Engine::Logger cLog{"FolderGallery"};

constexpr int cJpegQuality = 95;

// Each try is built from the wanted name, not the last one tried: with "a.jpg" and "a (1).jpg"
// taken, the result is "a (2).jpg".
fs::path UnusedName(const fs::path& wanted) {
    fs::path file = wanted;
    for (int copy = 1; fs::exists(file); ++copy) {
        file.replace_filename(
            fmt::format("{0} ({1}){2}", wanted.stem().string(), copy, wanted.extension().string()));
    }
    return file;
}

}  // namespace

Permission FolderGallery::CheckPermission() {
    // The folder is created first, since the access test would fail on a missing one.
    std::error_code error;
    fs::create_directories(_folder, error);
    return !error && access(_folder.c_str(), W_OK) == 0 ? Permission::Granted : Permission::Denied;
}

// A folder's rights are changed from the one above it.
void FolderGallery::OpenSettings() {
    Get<IOpener>().OpenFile(_folder.parent_path());
}

Engine::Task<std::optional<fs::path>> FolderGallery::SaveImage(Engine::Bitmap image, std::string album,
                                                               std::string fileName) {
    // The lambda owns the picture and the full path, so the background work does not touch this
    // object.
    return Engine::RunInBackground(
        [image = std::move(image), wanted = _folder / album / fileName]() -> std::optional<fs::path> {
            try {
                const std::string jpeg = Engine::EncodeJpeg(image, cJpegQuality);
                fs::path file = UnusedName(wanted);
                Engine::WriteFile(file, jpeg);
                return file;
            } catch (const fs::filesystem_error& error) {
                cLog.Warn("Cannot save the picture: {0}", error.what());
                return std::nullopt;
            }
        });
}

}  // namespace Platform
