// Parts the account from an outside one, and then restarts the game.
#pragma once

#include <functional>
#include <string>

namespace Tindra {

// Does nothing without the online core. `onUnlinked` runs just before the restart; any other answer is only
// logged.
void UnlinkAccount(const std::string& socialType, std::function<void()> onUnlinked = {});

}  // namespace Tindra
