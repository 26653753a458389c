/*
 * Answers questions about the device from what the platform layer reports.
 */
#include "game/shared/android_utils.h"

#include <sstream>

#include "platform/device.h"

namespace Tindra::AndroidUtils {

int GetSDKVersion() {
    return Platform::Get<Platform::IDevice>().Facts().sdkLevel;
}

bool CheckGraphicsAPISupportShaders() {
    constexpr std::string_view cApi = "OpenGL ES";
    constexpr std::pair cLeastVersion{3, 1};

    const std::string text = Platform::Get<Platform::IDevice>().Graphics().version;
    const auto api = text.find(cApi);
    // A version text that does not name OpenGL ES passes.
    if (api == std::string::npos) return true;

    std::istringstream numbers(text.substr(api + cApi.size()));
    std::pair version{0, 0};
    // Pairs compare the major number first: "OpenGL ES 3.2" gives {3, 2} and passes, "OpenGL ES
    // 2.0" gives {2, 0} and fails.
    if (numbers >> version.first && numbers.get() == '.') numbers >> version.second;
    return version >= cLeastVersion;
}

}  // namespace Tindra::AndroidUtils
