// Counts the requests to switch something off, so that it is on again only when all have been withdrawn.
#pragma once

#include <algorithm>

namespace Tindra {

class NestedSwitch final {
public:
    bool IsOn() const { return _requests == 0; }
    void Disable() { ++_requests; }
    void Enable() { _requests = std::max(_requests - 1, 0); }

private:
    int _requests = 0;
};

}  // namespace Tindra
