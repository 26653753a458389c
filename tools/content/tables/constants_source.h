// The constants have a source form of their own: an object of names and values.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tindra::Content {

class CrossReferences;

// The table's source in the form that every other table has. Throws ContentError.
nlohmann::json ConstantsAsTable(const nlohmann::json& source, const std::string& file,
                                CrossReferences& references);

}  // namespace Tindra::Content
