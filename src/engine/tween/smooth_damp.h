// Follows a target like a critically damped spring: for motion whose goal may change on the way.
#pragma once

#include <cmath>

namespace Engine {

// The value one frame on. `smoothTime` is roughly the seconds that the way takes; the caller keeps
// `velocity`.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T push = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - push * stiffness) * decay;
    return target + (offset + push) * decay;
}

// The share of the remaining way that a damped motion covers in one frame. A negative damping arrives at
// once.
inline float DampingShare(float damping, float deltaTime) {
    return damping < 0 ? 1 : 1 - std::exp(-damping * deltaTime);
}

}  // namespace Engine
