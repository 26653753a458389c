#include "frame/singletons/scriptable_singleton.h"

#include <nlohmann/json.hpp>

#include "frame/storage/resources_utils.h"

namespace Orvane {
namespace {

constexpr const char* cSubFolderName = "App/SingletonsData/";

}  // namespace

void SettingsAsset::Load(std::string name) {
    _name = std::move(name);
    if (const auto text = ResourcesUtils::ReadTextFile(cSubFolderName + _name)) {
        Read(nlohmann::json::parse(*text));
        Validate();
    }
    InitSingleton();
}

}  // namespace Orvane
