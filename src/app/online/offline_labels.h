// The player's segment labels, worked out on the device when there is no server to send them.
#pragma once

#include <string>
#include <vector>

namespace Orvane {
class IProfilesManager;
}

namespace Tindra {

std::vector<std::string> CreateOfflineLabels(const Orvane::IProfilesManager& profiles);

}  // namespace Tindra
