// JSON text and files for any type that has `to_json` and `from_json`. Malformed text throws.
#pragma once

#include "engine/core/json.h"
#include "frame/storage/io_utils.h"

namespace Orvane::JSONUtils {

template <class T>
T FromJson(std::string_view json) {
    return nlohmann::json::parse(json).get<T>();
}

template <class T>
std::string ToJson(const T& data) {
    return nlohmann::json(data).dump();
}

// A missing file is an error.
template <class T>
T LoadFromJson(const std::filesystem::path& filePath) {
    return FromJson<T>(IOUtils::ReadTextFile(filePath));
}

template <class T>
void SaveToJson(const T& data, const std::filesystem::path& filePath) {
    IOUtils::WriteTextFile(filePath, ToJson(data));
}

}  // namespace Orvane::JSONUtils
