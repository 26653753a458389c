// The one unit of time, with the literals that spell it: `0.2s`, `250ms`.
#pragma once

#include <chrono>

namespace Engine {

using Seconds = std::chrono::duration<double>;

}  // namespace Engine

using namespace std::chrono_literals;
