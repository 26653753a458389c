// How long a picture took, in words.
#pragma once

#include <string>

namespace pdata {
class MatchProgress;
}

namespace Tindra {

// In whole minutes, and at least one.
std::string GetSpentTimeText(const pdata::MatchProgress& progress);

}  // namespace Tindra
