// Reads the labels in view, as a translator would, and prints those that do not fit or cannot be read.
#pragma once

#include <set>
#include <string>

namespace Tindra::Drive {

class Proofreader final {
public:
    // A fault is printed once, and only when two looks in a row find it at rest: what moves or fades may
    // overlap.
    void Look();

private:
    std::set<std::string> _lastSightings;
    std::set<std::string> _printed;
};

}  // namespace Tindra::Drive
