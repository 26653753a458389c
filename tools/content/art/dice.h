// The chances that vary a picture: the same throws from a seed with any compiler and library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace Tindra::Content {

// The standard fixes what its engines yield but not what its distributions make of that.
class Dice final {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(_engine() >> 8) / (1 << 24);
    }
    float Around(float spread) { return Between(-spread, spread); }
    int Below(int count) { return static_cast<int>(_engine() % count); }
    bool Chance(float probability) { return Between(0, 1) < probability; }
    float Side() { return Chance(0.5f) ? -1 : 1; }

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937 _engine;
};

}  // namespace Tindra::Content
