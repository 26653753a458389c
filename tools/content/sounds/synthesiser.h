// Plays a score on a few soft instruments.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tindra::Content {

// A WAV file. Throws an exception that says what is wrong with the score.
std::string Synthesise(const nlohmann::json& score);

}  // namespace Tindra::Content
