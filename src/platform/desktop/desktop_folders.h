// The game's folders on a Linux desktop.
#pragma once

#include "platform/folders.h"

namespace Platform {

// A given data folder holds the cache too. An empty argument means the usual place: the XDG folders, and
// "content" beside the folder of the program.
Folders MakeDesktopFolders(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir);

std::filesystem::path ContentBesideProgram();

// The user's own folder for pictures, as the desktop names it. It need not exist, and is empty without a
// home.
std::filesystem::path DesktopPicturesFolder();

}  // namespace Platform
