// The content that the build makes for the tests: the game's own tables and texts over a few tiny pictures.
#pragma once

#include <filesystem>
#include <string>

namespace Testing {

// Shared by all tests, so never write to it.
std::filesystem::path BuiltContent();

// The id of a picture in tests/content/pictures.
std::string PictureId(const std::string& name);

std::filesystem::path ProjectFolder();

}  // namespace Testing
