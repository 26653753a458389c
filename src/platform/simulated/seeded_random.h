// Random numbers that come out the same on every run.
#pragma once

#include <random>

#include "platform/random.h"

namespace Platform {

class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(uint64_t seed) : _generator(seed) {}

    uint64_t NextBits() override { return _generator(); }

private:
    std::mt19937_64 _generator;
};

}  // namespace Platform
