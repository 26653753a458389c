// Links and unlinks an outside account, and restarts the game when that calls for it. Both outlive their
// caller.
#pragma once

#include <functional>
#include <string>

namespace Tindra {

// If the identity belongs to another account, the player chooses between the two.
void LinkAccount(const std::string& socialType);
// `onUnlinked` comes just before the restart.
void UnlinkAccount(const std::string& socialType, std::function<void()> onUnlinked = nullptr);

}  // namespace Tindra
