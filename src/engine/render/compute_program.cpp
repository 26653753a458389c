/*
 * Passes both calls to the current graphics device, which as a friend can read the program's
 * source, values and textures.
 */
#include "engine/render/compute_program.h"

#include "engine/render/graphics_device.h"

namespace Engine {

bool ComputeProgram::IsSupported() {
    return GraphicsDevice::Current().SupportsCompute();
}

void ComputeProgram::Dispatch(const TexturePtr& output, Vec2i groups) const {
    GraphicsDevice::Current().Dispatch(*this, output, groups);
}

}  // namespace Engine
