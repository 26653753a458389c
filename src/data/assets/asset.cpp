/*
 * Holds the parts of the asset types that need no template parameter: the cast failure, a
 * `runtime_error` that names the key and both types, and the building of a template, which passes
 * its key to the current `Engine::Templates` at each call.
 */
#include "data/assets/asset.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/templates.h"

namespace Orvane {

void ThrowAssetCastFailed(const std::string& key, std::type_index type, std::type_index targetType) {
    throw std::runtime_error(
        fmt::format("LoadAssetAsync failed, cast failed for key:{0}, type:{1}, targetType:{2}", key,
                    Engine::TypeName(type), Engine::TypeName(targetType)));
}

Engine::Object& TemplateAsset::Instantiate(Engine::Object& parent) const {
    return Engine::Templates::Current().Instantiate(_key, parent);
}

}  // namespace Orvane
