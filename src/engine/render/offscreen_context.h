// A graphics context without a window, for runs that have no display.
#pragma once

namespace Engine {

// There is one for the life of the process. Throws std::runtime_error when the system cannot make it.
void MakeOffscreenContextCurrent();

}  // namespace Engine
