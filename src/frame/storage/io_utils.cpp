#include "frame/storage/io_utils.h"

#include "engine/core/json.h"
#include "engine/scene/templates.h"
#include "frame/storage/text_encoding.h"

namespace Orvane::IOUtils {

namespace fs = std::filesystem;

bool IsFileExist(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsPrefabResourceExist(const std::string& path) {
    return Engine::Templates::Current().Has(path);
}

std::string ReadTextFile(const Path& path) {
    if (const auto bytes = Engine::ReadFile(path)) return TextEncoding::Decode(*bytes);
    throw fs::filesystem_error("Cannot read", path,
                               std::make_error_code(std::errc::no_such_file_or_directory));
}

std::optional<std::string> ReadBinaryFile(const Path& path) {
    return Engine::ReadFile(path);
}

void WriteTextFile(const Path& path, std::string_view text, Engine::Durability durability) {
    Engine::WriteFile(path, text, durability);
}

void WriteBinaryFile(const Path& path, std::string_view bytes, Engine::Durability durability) {
    Engine::WriteFile(path, bytes, durability);
}

bool RemoveFile(const Path& path) {
    fs::remove(path);
    return true;
}

bool CreateDirectory(const Path& path) {
    fs::create_directories(path);
    return true;
}

bool IsDirectoryEmpty(const Path& path) {
    return fs::directory_iterator(path) == fs::directory_iterator();
}

bool RemoveDirectory(const Path& path, bool isRemoveNotEmpty) {
    if (!fs::is_directory(path) || (!isRemoveNotEmpty && !IsDirectoryEmpty(path))) return false;
    fs::remove_all(path);
    return true;
}

std::string JsonPrettify(std::string_view json) {
    constexpr int cIndent = 2;
    return nlohmann::ordered_json::parse(json).dump(cIndent);
}

}  // namespace Orvane::IOUtils
