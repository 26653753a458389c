// Reachability as a switch.
#pragma once

#include "platform/reachability.h"

namespace Platform {

// Answers reachability queries from one flag, which starts as reachable and changes only when Set
// is called.
class SwitchableReachability final : public IReachability {
public:
    bool IsReachable() const override { return _isReachable; }
    void Set(bool isReachable) { _isReachable = isReachable; }

private:
    bool _isReachable = true;
};

}  // namespace Platform
