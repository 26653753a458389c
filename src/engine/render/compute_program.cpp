#include "engine/render/compute_program.h"

#include <fmt/format.h>

#include "engine/render/gl/graphics_device.h"

namespace Engine {

bool ComputeProgram::IsSupported() {
    const GraphicsVersion version = GraphicsDevice::Current().Version();
    return version.major > 3 || version.minor >= 1;
}

std::string ComputeProgram::DeviceVersion() {
    const GraphicsVersion version = GraphicsDevice::Current().Version();
    return fmt::format("OpenGL ES {}.{}", version.major, version.minor);
}

void ComputeProgram::Dispatch(const TexturePtr& output, Vec2i groups) const {
    GraphicsDevice::Current().Dispatch(*this, output, groups);
}

}  // namespace Engine
