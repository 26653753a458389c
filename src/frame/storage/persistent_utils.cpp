#include "frame/storage/persistent_utils.h"

#include "engine/log/logger.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"
#include "frame/storage/text_encoding.h"
#include "platform/folders.h"

namespace Orvane::PersistentUtils {
namespace {

namespace fs = std::filesystem;

const Engine::Logger cLog{"PersistentUtils"};

}  // namespace

const fs::path& PersistentPath() {
    return Platform::Get<Platform::Folders>().data;
}

bool Save(const fs::path& path, std::string_view data) {
    try {
        return SaveThroughTemp(path, data);
    } catch (const fs::filesystem_error& error) {
        cLog.Error(error, "Could not save {0}", path);
        return false;
    }
}

bool SaveThroughTemp(const fs::path& path, std::string_view data) {
    Engine::WriteFile(PersistentPath() / path, std::string(TextEncoding::cUtf8ByteOrderMark).append(data));
    return true;
}

bool Move(const fs::path& source, const fs::path& target, bool overrideTarget) {
    const fs::path from = PersistentPath() / source;
    const fs::path to = PersistentPath() / target;
    try {
        if (!fs::exists(from) || (!overrideTarget && fs::exists(to))) return false;
        fs::rename(from, to);
        return true;
    } catch (const fs::filesystem_error& error) {
        cLog.Error(error, "Could not move {0} to {1}", source, target);
        return false;
    }
}

Engine::Task<std::optional<std::string>> LoadAsync(fs::path path, Engine::CancellationToken token) {
    auto read = [file = PersistentPath() / path]() -> std::optional<std::string> {
        const auto bytes = Engine::ReadFile(file);
        if (!bytes) return std::nullopt;
        return TextEncoding::Decode(*bytes);
    };
    return Engine::RunInBackground(std::move(read), token);
}

}  // namespace Orvane::PersistentUtils
