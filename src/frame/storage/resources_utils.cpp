/*
 * Reads shipped resources through the runtime's assets. Text takes the same path as binary data
 * and is then decoded, so a missing resource stays distinct from an empty one.
 */
#include "frame/storage/resources_utils.h"

#include "engine/assets/assets.h"
#include "frame/storage/text_encoding.h"

namespace Orvane::ResourcesUtils {

std::optional<std::string> ReadTextFile(const std::string& path) {
    const auto bytes = ReadBinaryFile(path);
    if (!bytes) return std::nullopt;
    return TextEncoding::Decode(*bytes);
}

std::optional<std::string> ReadBinaryFile(const std::string& path) {
    return Engine::Runtime::Current().Get<Engine::Assets>().ReadResource(path);
}

}  // namespace Orvane::ResourcesUtils
