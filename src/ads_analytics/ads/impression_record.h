// One paid impression, as it is stored and as the backend is told of it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "protocol/namespaces.h"

namespace ads {
class AdsInfo;
}

namespace Orvane {

// An object with the keys of MSAds::AdsInfo.
using ImpressionRecord = nlohmann::ordered_json;

// Empty, or 0, for a value that is missing, of another kind or beyond the type's range.
std::string TextOf(const ImpressionRecord& record, const char* key);
double RevenueOf(const ImpressionRecord& record);

// None, with an error in the log for each fault, when the backend would refuse it.
std::optional<MSAds::AdsInfo> ToAdsInfo(const ImpressionRecord& record);

}  // namespace Orvane
