/*
 * Puts configuration tables and texts in place for a test: either the built content or tables
 * without rows, which can then be changed one at a time. The loads first copy or write files under
 * the content folder and then run the repositories over them. A changed table skips the files: its
 * JSON becomes bytes, which are handed over zipped with their checksum. Changing a constant
 * rewrites the stored constants table, so a load must come first.
 */
#include "support/data/game_data.h"

#include "config_common/config_initial_data.pb.h"
#include "config_game/config_constants.pb.h"
#include "data/configs/app_configs.h"
#include "data/configs/config_files.h"
#include "data/configs/config_loader_repository.h"
#include "data/localization/i18n_loader_repository.h"
#include "data/localization/localization_manager.h"
#include "data/localization/localization_utils.h"
#include "engine/storage/files.h"
#include "frame/storage/compression_utils.h"
#include "frame/storage/crc_generate_utils.h"
#include "platform/folders.h"
#include "protocol/message_json.h"
#include "support/built_content.h"

namespace Testing {
namespace {

using namespace Orvane;
namespace fs = std::filesystem;

fs::path Resources() {
    return Platform::Get<Platform::Folders>().content / "resources";
}

// A load has done its work by its first wait, so no frame has to pass.
template <class Repository>
void Load() {
    Repository repository;
    if (auto loading = repository.LoadAsync({}); loading.IsDone()) loading.Result();
}

void ShipEmptyTables(const ConfigsAccessor& accessor, const fs::path& folder) {
    for (const auto& [id, descriptor] : accessor.ConfigDescriptions()) {
        Engine::WriteFile(ConfigFiles::FileOf(folder, id).concat(".txt"), ConfigFiles::Encode({}),
                          Engine::Durability::CacheOnly);
    }
}

}  // namespace

void LoadGameData() {
    // The files are copied unless the test already runs on the built content.
    if (Platform::Get<Platform::Folders>().content != BuiltContent()) {
        fs::create_directories(Resources());
        for (const char* folder : {"Configs", "Localizations"}) {
            // A file that the test put there beforehand stays, as existing files are skipped.
            fs::copy(BuiltContent() / "resources" / folder, Resources() / folder,
                     fs::copy_options::recursive | fs::copy_options::skip_existing);
        }
    }
    Load<ConfigLoaderRepository>();
    LocalizationManager::Init("en-US");
    LocalizationUtils::LoadLoadingScreenLocalization();
    Load<Ci18NLoaderRepository>();
}

void LoadEmptyTables() {
    // All tests share the built content, so writing empty tables into it would spoil it for the
    // others.
    if (Platform::Get<Platform::Folders>().content == BuiltContent())
        throw std::logic_error("The built content is read-only");
    ShipEmptyTables(GameConfigsAccessor(), Resources() / "Configs/Game");
    ShipEmptyTables(ClientConfigsAccessor(), Resources() / "Configs/Client");
    Load<ConfigLoaderRepository>();
}

void OverrideTable(const std::string& name, std::string_view json) {
    // This is the one difference from `RefreshTable`, which works with the accessor that is
    // already there.
    GameConfigsAccessor::CreateInstance();
    RefreshTable(name, json);
}

void OverrideConstant(const std::string& name, const std::string& value) {
    // Starting from the stored table lets the other constants keep their values. `at` throws if no
    // constants table was loaded.
    const auto& stored = AppGameConfigs::Instance().ConfigsCache().at(ConfigCommon::ConfigDataTypeConstants);
    auto table = MessageFromBytes<MSConfigGame::ConfigConstants>(stored.configdata()).value();
    auto& constant = *table.add_constants();  // the later of two with one name wins
    constant.set_name(name);
    auto& variant = *constant.add_sets();
    variant.set_value(value);
    variant.set_isdefault(true);
    OverrideTable("constants", MessageToJson(table));
}

void RefreshTable(const std::string& name, std::string_view json) {
    const auto accessor = GameConfigsAccessor::Instance();
    const int id = accessor->ConfigNameToIdMap().at(name);
    // The table's own descriptor parses the JSON, so the text must have the shape of that table.
    // An unknown name has already thrown at the lookup above.
    const std::string bytes = MessageToBytes(*accessor->GetConfigDescriptor(id)->ParseJson(json));
    // The checksum is taken over the plain bytes, not the zipped ones.
    ConfigUtils::InitAllConfigs({{static_cast<std::uint32_t>(id), CrcGenerateUtils::Compute(bytes),
                                  CompressionUtils::CompressToZip(bytes)}});
}

}  // namespace Testing
