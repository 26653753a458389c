// The operating system's random numbers, good enough for identifiers.
#pragma once

#include <random>

#include "platform/random.h"

namespace Platform {

class SystemRandom final : public IRandom {
public:
    uint64_t NextBits() override { return std::uniform_int_distribution<uint64_t>()(_device); }

private:
    std::random_device _device;
};

}  // namespace Platform
