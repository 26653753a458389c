// The resources shipped with the game, by path without extension. A missing one gives none.
#pragma once

#include "frame/storage/io_utils.h"

namespace Orvane::ResourcesUtils {

std::optional<std::string> ReadTextFile(const std::string& path);
std::optional<std::string> ReadBinaryFile(const std::string& path);

// Malformed bytes throw.
template <class Message>
std::optional<Message> ReadBinaryObject(const std::string& path) {
    return IOUtils::ParseBinaryObject<Message>(ReadBinaryFile(path));
}

}  // namespace Orvane::ResourcesUtils
