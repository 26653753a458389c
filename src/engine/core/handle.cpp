/*
 * Raises the error for a dead handle, outside the header's templates.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace Engine::Detail {

void ThrowDeadHandle() {
    throw std::logic_error("A handle was used while it is empty or its target is gone");
}

}  // namespace Engine::Detail
