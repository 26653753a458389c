#include "frame/storage/app_storage.h"

#include "frame/locator/process_wide.h"
#include "frame/storage/player_prefs_storage.h"

namespace Orvane {

std::unique_ptr<IAppStorage>& AppStorage::Current() {
    auto& storage = ProcessWide<std::unique_ptr<IAppStorage>>();
    if (!storage) storage = std::make_unique<PlayerPrefsStorage>();
    return storage;
}

}  // namespace Orvane
