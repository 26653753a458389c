// Reads the members of the hidden-pet mode's saved files, in which a null counts as a missing key.
#pragma once

#include "engine/core/json.h"

namespace Tindra::SavedJson {

using Json = nlohmann::ordered_json;

// Throws when the object, or the member, is of another type.
template <class T>
T Member(const Json& object, const char* key, T fallback) {
    if (object.is_null()) return fallback;
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(key);
    return found == members.end() || found->second.is_null() ? fallback : found->second.get<T>();
}

}  // namespace Tindra::SavedJson
