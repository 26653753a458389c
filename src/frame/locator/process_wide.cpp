#include "frame/locator/process_wide.h"

#include <vector>

namespace Orvane {
namespace {

std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}

}  // namespace

void Detail::AtProcessStateReset(std::function<void()> destroy) {
    Destroyers().push_back(std::move(destroy));
}

void ResetProcessState() {
    // A destructor may bring a value back by using it, so the list can grow while it is emptied.
    while (!Destroyers().empty()) {
        auto destroy = std::move(Destroyers().back());
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace Orvane
