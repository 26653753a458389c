/*
 * Hands tests the two folders that macros compile in, and finds picture ids by name; an unknown
 * name throws.
 */
#include "support/built_content.h"

#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace Testing {

std::filesystem::path BuiltContent() {
    return TINDRA_BUILT_CONTENT;
}

std::string PictureId(const std::string& name) {
    return nlohmann::json::parse(Engine::ReadFile(BuiltContent() / "picture_ids.json").value()).at(name);
}

std::filesystem::path ProjectFolder() {
    return TINDRA_PROJECT;
}

}  // namespace Testing
