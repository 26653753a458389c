// Fingerprints, and the ids that are derived from names.
#pragma once

#include <string>
#include <string_view>

namespace Tindra::Content {

// 32 hexadecimal digits.
std::string Digest(std::string_view bytes);

// The 36-character id of a "picture", a "pack" and so on. Players' saved data holds these: never change how
// they are derived.
std::string IdFor(std::string_view kind, std::string_view name);

}  // namespace Tindra::Content
