// The header lines of a request or a response.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Names and values in the order sent; a name may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The first value under the name, in whatever case it is spelt.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

// False when a name or a value could break out of its line.
bool AreSafeToSend(const HttpHeaders& headers);

}  // namespace Engine
