// Makes a picture from the "art" of its recipe, or from a drawing on disk.
#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "content/cut/cutter.h"

namespace Tindra::Content {

// Both are safe on any thread, and throw an exception that says what is wrong.
Picture MakePicture(const nlohmann::json& art);
Picture CutSvg(const std::filesystem::path& path);

}  // namespace Tindra::Content
