// What the device can do, as far as the game has to ask.
#pragma once

namespace Tindra::AndroidUtils {

// 0 on any other system.
int GetSDKVersion();

// False only below OpenGL ES 3.1, where there are no compute shaders.
bool CheckGraphicsAPISupportShaders();

}  // namespace Tindra::AndroidUtils
