/*
 * Loads the settings, tables and translations of a built content folder into memory on
 * construction, and reads single files from the same folder on request. The settings are read
 * first: they configure the helpers ahead of the decoding and fill the metadata with its version
 * and folder names. A setting that is absent throws out of the constructor, so no half-filled
 * object is left behind.
 */
#include "backend/published_content.h"

#include "client_config_crc/config_crc.pb.h"
#include "data/configs/config_files.h"
#include "engine/storage/files.h"
#include "frame/storage/hidden_helpers.h"
#include "frame/storage/io_utils.h"
#include "frame/storage/json_utils.h"

namespace Tindra::Backend {

using namespace Orvane;
using std::filesystem::directory_iterator;

PublishedContent::PublishedContent(std::filesystem::path contentFolder) : folder(std::move(contentFolder)) {
    const auto resources = folder / "resources";
    const auto settings =
        JSONUtils::LoadFromJson<nlohmann::json>(resources / "App/SingletonsData/AppSettings.json");
    HiddenHelpers::Configure(settings.at("Scrambling").get<ScramblingSettings>());

    const auto text = [&](const char* name) {
        return settings.at("OfflineConfig").at(name).get<std::string>();
    };
    metadata.set_version(text("ConfigVersion"));
    metadata.set_categoriesfolder(text("CategoriesFolder"));
    metadata.set_bundlesfolder(text("BundlesFolder"));
    metadata.set_newsfolder(text("NewsFolder"));
    metadata.set_packsfolder(text("PacksFolder"));

    for (const auto& file : directory_iterator(resources / "Configs/Game")) {
        const auto entry = ConfigFiles::Decode(IOUtils::ReadTextFile(file));
        // The file's stem is the table's key: 1234.json would land under 1234. A stem that doesn't
        // begin with a number makes stoul throw, which ends the construction.
        tables[static_cast<std::uint32_t>(std::stoul(file.path().stem()))] = {entry.crc(),
                                                                              entry.configdata()};
    }
    for (const auto& file : directory_iterator(resources / "Localizations/General")) {
        const auto entry = IOUtils::ReadBinaryObject<ClientProto::LocalizationCacheEntry>(file).value();
        translations["Client:" + file.path().stem().string()] = {entry.crc(), entry.utf8data()};
    }
}

std::optional<std::string> PublishedContent::File(std::string_view path) const {
    // Leading slashes go, so "/a/b" is looked up as "a/b". For a path of slashes alone the search
    // gives npos, which min turns into the path's size, so substr gives an empty text instead of
    // throwing.
    const auto file =
        Engine::PathInside(folder, path.substr(std::min(path.find_first_not_of('/'), path.size())));
    std::error_code ignored;
    // The error code keeps a failed lookup from throwing. A directory gives none, as a missing
    // file does.
    return file && is_regular_file(*file, ignored) ? Engine::ReadFile(*file) : std::nullopt;
}

}  // namespace Tindra::Backend
