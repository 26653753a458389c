#include "frame/singletons/scriptable_singleton.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"

namespace Orvane {
namespace {

constexpr const char* cSubFolderName = "App/SingletonsData/";

}  // namespace

void SettingsAsset::Load(std::string name) {
    _name = std::move(name);
    if (const auto asset =
            Engine::Runtime::Current().Get<Engine::Assets>().ReadSettings(cSubFolderName + _name)) {
        Read(*asset);
        Validate();
    }
    InitSingleton();
}

}  // namespace Orvane
