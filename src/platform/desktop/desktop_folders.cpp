/*
 * Works out where the game saves, caches and finds its content, and where the user keeps pictures.
 * Explicit folders win over the environment, and the environment over the usual places below HOME.
 * The data and cache folders are created and tested at once, so a bad one throws here and not at
 * the first save; the content and picture folders are only named.
 */
#include "platform/desktop/desktop_folders.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* cAppFolder = "tindra";

// The XDG rules say to ignore a relative path.
fs::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    // XDG_DATA_HOME=/srv/d gives /srv/d/tindra, and HOME is not needed. Otherwise HOME=/home/u
    // gives /home/u/.local/share/tindra.
    if (const auto folder = AbsolutePathIn(variable); !folder.empty()) return folder / cAppFolder;
    const auto home = AbsolutePathIn("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set: say where to save with --data-dir");
    return home / belowHome / cAppFolder;
}

fs::path MakeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that was there already may still be read-only, which creating it does not reveal.
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(fmt::format("cannot save in {0}: {1}", folder.string(), error.message()));
    // canonical needs an existing path, so it comes after the creation.
    return fs::canonical(folder);
}

}  // namespace

fs::path ContentBesideProgram() {
    // /opt/game/bin/program gives /opt/game/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

Folders MakeDesktopFolders(const fs::path& dataDir, const fs::path& contentDir) {
    return {
        .data = MakeWritable(dataDir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : dataDir),
        .cache = MakeWritable(dataDir.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : dataDir / "cache"),
        .content = contentDir.empty() ? ContentBesideProgram() : fs::absolute(contentDir)};
}

fs::path DesktopPicturesFolder() {
    const fs::path home = AbsolutePathIn("HOME");
    if (home.empty()) return {};
    const fs::path config = AbsolutePathIn("XDG_CONFIG_HOME");

    // Its lines read NAME="$HOME/folder" or NAME="/folder".
    constexpr std::string_view cSetting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view cHome = "$HOME";
    std::ifstream settings((config.empty() ? home / ".config" : config) / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(cSetting)) continue;
        // In XDG_PICTURES_DIR="$HOME/Pics" the value starts at 18 and the last quote is at 28,
        // which leaves 10 characters: $HOME/Pics.
        std::string folder = line.substr(cSetting.size(), line.rfind('"') - cSetting.size());
        if (folder.starts_with(cHome)) folder.replace(0, cHome.size(), home.string());
        // A value that is still relative is passed over, and the search goes on.
        if (folder.starts_with('/')) return folder;
    }
    return home / "Pictures";
}

}  // namespace Platform
